/*
 * Draws every number from one engine, so a fixed seed repeats the results only while the calls
 * come in the same order.
 */
#include "engine/core/random.h"

#include <algorithm>

namespace eng {

void Random::set_fixed_seed(std::uint64_t seed) {
    engine_.seed(seed);
    fixed_ = true;
}

void Random::randomize(std::uint64_t entropy) {
    if (!fixed_) engine_.seed(entropy);
}

double Random::random(double n) { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_) * n; }

int Random::irandom(int n) { return irandom_range(0, n); }

int Random::irandom_range(int lo, int hi) {
    // The distribution requires lo <= hi; irandom(-3) arrives here as 0 and -3.
    if (lo > hi) std::swap(lo, hi);
    return std::uniform_int_distribution<int>(lo, hi)(engine_);
}

}  // namespace eng
