/*
 * Opens an SDL output and lets its callback pull sound from a StreamPlayback. The device opens
 * paused; start() publishes the playback through an atomic pointer and then unpauses, after which
 * SDL's audio thread calls mix() for each buffer.
 */
#include "engine/audio/sdl_device.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <cstring>
#include <string>

#include "engine/audio/stream_playback.h"
#include "engine/core/log.h"

namespace eng::audio {
namespace {

// ALSA writes its own lines to stderr when a machine has no sound card; the
// mixer says it once, in its own words.
void quiet_alsa(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

std::unique_ptr<SdlDevice> SdlDevice::open(bool dummy, int rate, int frames) {
    // The hint only counts when the audio subsystem starts here; it overrides
    // SDL_AUDIODRIVER so that a headless run never reaches a real device.
    if (dummy) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // Set before the subsystem starts, because probing for drivers is what makes ALSA write.
    snd_lib_error_set_handler(quiet_alsa);
    const int init = SDL_InitSubSystem(SDL_INIT_AUDIO);
    // The driver is chosen during the init above, so the override is withdrawn at once, whether or
    // not that worked.
    if (dummy) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, nullptr, SDL_HINT_OVERRIDE);
    if (init != 0) {
        eng::log::line(std::string("audio: no audio subsystem: ") + SDL_GetError());
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    if (dummy && (driver == nullptr || std::strcmp(driver, "dummy") != 0)) {
        eng::log::line(std::string("audio: asked for the dummy driver, audio already runs on ") +
                       (driver != nullptr ? driver : "none"));
    }

    SDL_AudioSpec wanted{};
    wanted.freq = rate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = static_cast<Uint16>(frames);
    wanted.callback = [](void* self, Uint8* stream, int bytes) { callback(self, stream, bytes); };
    // Built before the device is opened because SDL needs its address as userdata; the real id and
    // rate are filled in afterwards.
    auto device = std::unique_ptr<SdlDevice>(new SdlDevice(0, rate));
    wanted.userdata = device.get();
    SDL_AudioSpec obtained{};
    // Only rate and buffer size may differ from the request. SDL converts format and channels
    // itself, so the callback can count on float stereo.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                                                     SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (id == 0) {
        eng::log::line(std::string("audio: cannot open the audio device: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    device->device_ = id;
    device->rate_ = obtained.freq;
    return device;
}

// Closing waits for a running callback to finish, so mix() is not called after it.
SdlDevice::~SdlDevice() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlDevice::start(StreamPlayback& playback) {
    // Release here pairs with acquire in callback(), so the audio thread sees a fully built
    // playback.
    playback_.store(&playback, std::memory_order_release);
    SDL_PauseAudioDevice(device_, 0);
}

void SdlDevice::callback(void* self, unsigned char* stream, int bytes) {
    auto* device = static_cast<SdlDevice*>(self);
    // A stereo float frame takes 8 bytes, so 4096 bytes are 512 frames.
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    StreamPlayback* playback = device->playback_.load(std::memory_order_acquire);
    if (playback == nullptr) {
        std::memset(stream, 0, static_cast<std::size_t>(bytes));
        return;
    }
    playback->mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace eng::audio
