/*
 * Keeps decoded sounds in a list ordered by last use, with used_ as the byte total of its entries.
 * find() moves a hit to the front and keep() evicts from the back. Frames are shared, so a player
 * holding them can finish after their entry is gone.
 */
#include "engine/audio/sound_cache.h"

#include <algorithm>

namespace eng::audio {

// For 10 s at 48000 this gives 504000 frames, or 1008000 floats, plus 4096.
SoundCache::SoundCache(double longest_seconds, int rate, std::size_t budget_bytes)
    : longest_seconds_(longest_seconds),
      // A little over the length: a file's decoded length can pass what its header says.
      most_floats_(static_cast<std::size_t>(longest_seconds * 1.05 * std::max(rate, 1)) * 2 + 4096),
      budget_(budget_bytes) {}

bool SoundCache::keeps(double seconds) const { return seconds > 0 && seconds <= longest_seconds_; }

// Matches by address, not by name or path. The entry owns its source, so that address cannot be
// reused meanwhile.
Frames SoundCache::find(const SoundSource* source) {
    const auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.source.get() == source; });
    if (it == entries_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, it);
    return it->frames;
}

void SoundCache::keep(std::shared_ptr<const SoundSource> source, std::vector<float> frames) {
    if (frames.empty() || frames.size() > most_floats_ || find(source.get())) return;
    entries_.push_front(Entry{std::move(source), std::make_shared<const std::vector<float>>(std::move(frames))});
    used_ += bytes(entries_.front());
    // The newest sound stays even if it alone exceeds the budget.
    while (used_ > budget_ && entries_.size() > 1) {
        used_ -= bytes(entries_.back());
        entries_.pop_back();
    }
}

void SoundCache::forget_closed() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A count of 1 is the cache's own reference.
        if (it->source.use_count() > 1) {
            ++it;
            continue;
        }
        used_ -= bytes(*it);
        it = entries_.erase(it);
    }
}

}  // namespace eng::audio
