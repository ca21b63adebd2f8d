#pragma once
// A gain that moves linearly from one value to another over a span of mixer
// time, and a cell through which the game thread hands one to the audio callback.
#include <atomic>

namespace eng::audio {

struct Fade {
    float from = 1.0f;
    float to = 1.0f;
    double start = 0.0;     // mixer time in seconds
    double duration = 0.0;  // seconds; 0 jumps at once

    float value(double now) const;
    // A fade from the value at `now` to `target`.
    Fade towards(double now, float target, double seconds) const;
};

// Written by one thread, read by another without locks (a sequence lock):
// a reader that meets a write in progress keeps the fade it had.
class FadeCell {
public:
    void store(const Fade& fade);
    // Returns false, leaving out unchanged, while a store is in progress.
    bool load(Fade& out) const;

private:
    std::atomic<unsigned> sequence_{0};
    std::atomic<float> from_{1.0f};
    std::atomic<float> to_{1.0f};
    std::atomic<double> start_{0.0};
    std::atomic<double> duration_{0.0};
};

}  // namespace eng::audio
