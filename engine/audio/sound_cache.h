#pragma once
// Short sounds decoded once: the device-rate stereo frames of a sound short
// enough, kept after its first whole decode, so that its later plays and the
// rounds of its loops only copy them. Within a memory budget, the sounds
// least recently played giving way first; a sound whose stream is closed is
// forgotten. Used by the decoder thread alone.
#include <cstddef>
#include <list>
#include <memory>
#include <vector>

#include "engine/audio/ogg_decoder.h"

namespace eng::audio {

using Frames = std::shared_ptr<const std::vector<float>>;

class SoundCache {
public:
    // Sounds up to `longest_seconds` at `rate`, within `budget_bytes` in all.
    SoundCache(double longest_seconds, int rate, std::size_t budget_bytes);

    // Whether a sound of that length is kept once decoded, and the most floats it may then hold.
    bool keeps(double seconds) const;
    std::size_t most_floats() const { return most_floats_; }
    // The sound's kept frames, or null.
    Frames find(const SoundSource* source);
    void keep(std::shared_ptr<const SoundSource> source, std::vector<float> frames);
    // Drops the sounds that only the cache still holds (their streams are closed).
    void forget_closed();

private:
    struct Entry {
        std::shared_ptr<const SoundSource> source;
        Frames frames;
    };
    std::size_t bytes(const Entry& e) const { return e.frames->size() * sizeof(float); }

    double longest_seconds_;
    std::size_t most_floats_;  // of one sound
    std::size_t budget_;
    std::size_t used_ = 0;
    std::list<Entry> entries_;  // the most recently played first
};

}  // namespace eng::audio
