#pragma once
// Linear resampling of stereo frames from a sound's rate to the device rate.
#include <cstddef>
#include <vector>

namespace eng::audio {

class Resampler {
public:
    Resampler(int source_rate, int target_rate);

    // Appends the output frames for `count` more input frames (both L R interleaved).
    void process(const float* in, std::size_t count, std::vector<float>& out);

    // Equal rates: the output is the input.
    bool passthrough() const { return step_ == 1.0; }
    // Most output frames that `count` input frames can yield.
    std::size_t max_output(std::size_t count) const;
    // Most input frames whose output fits into `frames`.
    std::size_t max_input(std::size_t frames) const;

private:
    double step_;        // input frames per output frame
    double position_;    // next output, in input frames after previous_ (1.0 = first new frame)
    float previous_[2];  // the last input frame of the previous call
};

}  // namespace eng::audio
