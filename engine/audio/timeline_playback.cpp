#include "engine/audio/timeline_playback.h"

#include <algorithm>
#include <cmath>

namespace eng::audio {

bool TimelinePlayback::start(PlayId id, std::shared_ptr<const SoundSource>, const SoundInfo& info, bool loop,
                             const Fade&, const Fade&) {
    instances_[id] = Instance{clock(), info.length_seconds, loop};
    return true;
}

void TimelinePlayback::stop(PlayId id) { instances_.erase(id); }

bool TimelinePlayback::ended(PlayId id) const {
    const auto it = instances_.find(id);
    if (it == instances_.end()) return true;
    const Instance& instance = it->second;
    // An empty sound ends at once, looping or not.
    if (instance.length <= 0.0) return true;
    // A finished one-shot stays stored until stop() erases it, and keeps answering true.
    return !instance.loop && clock() - instance.start >= instance.length;
}

double TimelinePlayback::position(PlayId id) const {
    const auto it = instances_.find(id);
    if (it == instances_.end() || it->second.length <= 0.0) return 0.0;
    const double elapsed = clock() - it->second.start;
    // With a length of 2 s, 5 s after the start, a loop is 1 s into its third lap and a one-shot
    // rests at 2 s.
    return it->second.loop ? std::fmod(elapsed, it->second.length) : std::min(elapsed, it->second.length);
}

double TimelinePlayback::buffered(PlayId) const { return 0.0; }

double TimelinePlayback::clock() const { return static_cast<double>(played_steps_) / steps_per_second; }

void TimelinePlayback::advance_steps(int steps) {
    if (!paused_) played_steps_ += steps;
}

}  // namespace eng::audio
