#pragma once
// The streaming mixer: a decoder thread fills one ring of device-rate stereo
// frames per instance ahead of time, and mix(), called by the audio callback,
// only sums those rings. The game thread only posts commands and flags; the
// callback never locks, allocates or touches a file.
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/audio/frame_ring.h"
#include "engine/audio/playback.h"
#include "engine/audio/resampler.h"
#include "engine/audio/sound_cache.h"

namespace eng::audio {

class StreamPlayback final : public Playback {
public:
    StreamPlayback(int device_rate, int max_voices);
    ~StreamPlayback() override;
    StreamPlayback(const StreamPlayback&) = delete;
    StreamPlayback& operator=(const StreamPlayback&) = delete;

    bool start(PlayId id, std::shared_ptr<const SoundSource> source, const SoundInfo& info, bool loop,
               const Fade& stream_gain, const Fade& gain) override;
    void stop(PlayId id) override;
    bool ended(PlayId id) const override;
    double position(PlayId id) const override;
    double buffered(PlayId id) const override;
    void set_gains(PlayId id, const Fade& stream_gain, const Fade& gain) override;
    void set_paused(bool paused) override;
    double clock() const override;
    void advance_steps(int) override {}

    // Writes the next `frames` stereo frames (L R floats at the device rate) to out.
    // Called by one thread at a time: the audio callback, or a test without a device.
    void mix(float* out, int frames);

private:
    // A slot passes free -> claimed (game thread) -> active (decoder thread)
    // -> draining (decoder reached the end) -> done (callback played the rest)
    // -> free (decoder thread, once the callback cannot be inside it).
    enum class State { free, claimed, active, draining, done };

    struct Slot {
        explicit Slot(std::size_t ring_frames) : ring(ring_frames) {}
        FrameRing ring;
        std::atomic<State> state{State::free};
        std::atomic<bool> stop_requested{false};
        std::atomic<bool> busy{false};  // the callback is mixing this slot
        std::atomic<std::int64_t> frames_played{0};
        FadeCell stream_gain, gain;
        // Game thread only.
        PlayId play_id = -1;
        // Callback only: the fades it last read.
        Fade mixed_stream_gain, mixed_gain;
        // Decoder thread only.
        std::shared_ptr<const SoundSource> source;
        std::unique_ptr<OggDecoder> decoder;
        std::optional<Resampler> resampler;
        bool loop = false;
        bool decoded_since_rewind = false;
        // A sound decoded once before: its kept frames and the next of them.
        Frames kept;
        std::size_t kept_at = 0;
        // A short sound's first round, recorded to be kept once it ends whole.
        bool recording = false;
        std::vector<float> recorded;
    };

    struct StartCommand {
        int slot;
        std::shared_ptr<const SoundSource> source;
        bool loop;
    };

    struct Voice {
        int slot;
        double length;
        bool loop;
    };

    static bool is_live(State state) { return state != State::free && state != State::done; }
    Slot* slot_of(PlayId id) const;
    void run_decoder();
    void begin(const StartCommand& command);
    bool fill(Slot& slot, std::size_t frames);
    bool fill_from_kept(Slot& slot, std::size_t frames);
    void record(Slot& slot, const float* frames, std::size_t count);
    void reclaim(Slot& slot);
    void mix_slot(Slot& slot, float* out, int frames, double t0, double t1);

    const int rate_;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::unordered_map<PlayId, Voice> voices_;  // game thread only

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<StartCommand> commands_;  // guarded by mutex_
    bool quit_ = false;                   // guarded by mutex_
    std::atomic<bool> commands_pending_{false};

    std::atomic<bool> paused_{false};
    std::atomic<std::int64_t> mixed_frames_{0};

    // Decoder thread only.
    std::vector<float> decoded_, resampled_;
    SoundCache cache_;
    // Callback scratch.
    static constexpr int mix_chunk = 256;
    std::array<float, mix_chunk * 2> ring_frames_{};

    std::thread decoder_;  // last: it starts once everything above exists
};

}  // namespace eng::audio
