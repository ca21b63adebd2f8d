#pragma once
// The SDL2 audio output: opens only the audio subsystem (video belongs to the
// graphics module) and feeds the device from StreamPlayback::mix.
#include <atomic>
#include <memory>

namespace eng::audio {

class StreamPlayback;

class SdlDevice {
public:
    // Opens the default output device, or SDL's "dummy" driver for headless runs,
    // as 32-bit float stereo; nullptr, with a debug line, when none can be opened.
    static std::unique_ptr<SdlDevice> open(bool dummy, int rate, int frames);
    ~SdlDevice();
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    // The rate the device runs at, which may differ from the one asked for.
    int rate() const { return rate_; }

    // From now on the device's callback mixes `playback`, which must outlive this device.
    void start(StreamPlayback& playback);

private:
    SdlDevice(unsigned device, int rate) : device_(device), rate_(rate) {}
    static void callback(void* self, unsigned char* stream, int bytes);

    unsigned device_;
    int rate_;
    std::atomic<StreamPlayback*> playback_{nullptr};
};

}  // namespace eng::audio
