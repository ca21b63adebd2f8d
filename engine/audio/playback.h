#pragma once
// What the mixer asks of the part that actually plays its instances: the
// streaming mixer behind an audio device, or the timeline of the test backend.
// Every call comes from the game thread.
#include <memory>

#include "engine/audio/fade.h"
#include "engine/audio/ogg_decoder.h"

namespace eng::audio {

using PlayId = int;

class Playback {
public:
    virtual ~Playback() = default;

    // Starts an instance; false when there is no room for another one.
    virtual bool start(PlayId id, std::shared_ptr<const SoundSource> source, const SoundInfo& info, bool loop,
                       const Fade& stream_gain, const Fade& gain) = 0;
    // Stops the instance if it still plays and forgets it.
    virtual void stop(PlayId id) = 0;
    // True once the instance has stopped, reached its end or failed (and for unknown ids).
    virtual bool ended(PlayId id) const = 0;
    // Seconds into the sound.
    virtual double position(PlayId id) const = 0;
    // Seconds decoded ahead of the mix.
    virtual double buffered(PlayId id) const = 0;
    virtual void set_gains(PlayId id, const Fade& stream_gain, const Fade& gain) = 0;
    virtual void set_paused(bool paused) = 0;
    // Mixer time in seconds: how much audio has been played; it stands still while paused.
    virtual double clock() const = 0;
    // One or more game steps have passed.
    virtual void advance_steps(int steps) = 0;
};

}  // namespace eng::audio
