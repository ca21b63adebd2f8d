#pragma once
// The one random generator of the game. Tests fix its seed; a fixed seed also
// survives the game's own reseeding from the clock.
#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}

    // Fixes the seed: later calls of randomize() keep the sequence reproducible.
    void set_fixed_seed(std::uint64_t seed);
    // Reseeds from the given entropy unless a fixed seed was set.
    void randomize(std::uint64_t entropy);

    // A real number in [0, n).
    double random(double n);
    // An integer from 0 to n inclusive (n may be negative: from n to 0).
    int irandom(int n);
    // An integer from lo to hi inclusive, in either order.
    int irandom_range(int lo, int hi);

private:
    std::mt19937_64 engine_;
    bool fixed_ = false;
};

}  // namespace eng
