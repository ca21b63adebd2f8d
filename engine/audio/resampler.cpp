/*
 * Interpolates between neighbouring input frames, block by block. position_ and previous_ carry
 * over between process() calls, so a sound cut into blocks comes out without seams; one instance
 * therefore serves one continuous stream.
 */
#include "engine/audio/resampler.h"

#include <cmath>

namespace eng::audio {

// Starts on the first input frame itself, so that equal rates copy exactly.
Resampler::Resampler(int source_rate, int target_rate)
    : step_(static_cast<double>(source_rate) / target_rate), position_(1.0), previous_{0.0f, 0.0f} {}

// At 24000 to 48000 step_ is 0.5: two first frames yield outputs at 1.0 and 1.5, then position_
// wraps from 2.0 to 0.0, which is previous_ for the next block. Stopping below `end` keeps `b`
// inside the input.
void Resampler::process(const float* in, std::size_t count, std::vector<float>& out) {
    if (count == 0) return;
    if (passthrough()) {
        out.insert(out.end(), in, in + count * 2);
        return;
    }
    const std::size_t first = out.size();
    out.resize(first + max_output(count) * 2);
    float* o = out.data() + first;
    const double end = static_cast<double>(count);
    // Input frame k (0-based) sits at position k + 1; position 0 is previous_.
    while (position_ < end) {
        const auto index = static_cast<std::size_t>(position_);
        const float frac = static_cast<float>(position_ - static_cast<double>(index));
        const float* a = index == 0 ? previous_ : in + (index - 1) * 2;
        const float* b = in + index * 2;
        *o++ = a[0] + (b[0] - a[0]) * frac;
        *o++ = a[1] + (b[1] - a[1]) * frac;
        position_ += step_;
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
    position_ -= end;
    previous_[0] = in[(count - 1) * 2];
    previous_[1] = in[(count - 1) * 2 + 1];
}

std::size_t Resampler::max_output(std::size_t count) const {
    return static_cast<std::size_t>(std::ceil(static_cast<double>(count) / step_)) + 1;
}

// The 2 held back covers the rounding up and the extra frame in max_output(): 100 frames at step
// 0.5 allow 49 in, which yield at most 99.
std::size_t Resampler::max_input(std::size_t frames) const {
    if (frames < 2) return 0;
    return static_cast<std::size_t>(static_cast<double>(frames - 2) * step_);
}

}  // namespace eng::audio
