#pragma once
// The test backend: decodes and mixes nothing, but moves every instance along
// in game steps (30 per second) and ends it after its sound's real length.
#include <unordered_map>

#include "engine/audio/playback.h"

namespace eng::audio {

class TimelinePlayback final : public Playback {
public:
    static constexpr int steps_per_second = 30;

    bool start(PlayId id, std::shared_ptr<const SoundSource> source, const SoundInfo& info, bool loop,
               const Fade& stream_gain, const Fade& gain) override;
    void stop(PlayId id) override;
    bool ended(PlayId id) const override;
    double position(PlayId id) const override;
    double buffered(PlayId id) const override;
    void set_gains(PlayId, const Fade&, const Fade&) override {}
    void set_paused(bool paused) override { paused_ = paused; }
    double clock() const override;
    void advance_steps(int steps) override;

private:
    struct Instance {
        double start;
        double length;
        bool loop;
    };
    std::unordered_map<PlayId, Instance> instances_;
    long long played_steps_ = 0;  // integral, so that 30 steps are exactly one second
    bool paused_ = false;
};

}  // namespace eng::audio
