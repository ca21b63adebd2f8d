/*
 * Lets a test pull output from a mixer whose decoder works on its own thread, and then measure it.
 * Both mixing helpers poll through wait_for, so a stuck decoder costs ten seconds instead of
 * hanging the test. The buffers are interleaved stereo at the device rate, the form that the
 * measuring functions read.
 */
#include "tests/engine/audio/mix_helpers.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace eng::audio::fixture {

bool wait_for(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::vector<float> mix_buffered(Mixer& mixer, PlayId play, double seconds) {
    // At 48000 Hz a piece is 480 frames, and 0.1 s is 10 pieces, or 9600 floats.
    const int piece = mixer.device_rate() / 100;
    const auto pieces = static_cast<int>(std::lround(seconds * 100));
    std::vector<float> out(static_cast<std::size_t>(piece) * pieces * 2);
    for (int i = 0; i < pieces; ++i) {
        if (!wait_for([&] { return mixer.buffered_seconds(play) >= 0.01; })) return {};
        mixer.mix(out.data() + static_cast<std::ptrdiff_t>(i) * piece * 2, piece);
    }
    return out;
}

std::vector<float> mix_until_ended(Mixer& mixer, PlayId play) {
    const int piece = mixer.device_rate() / 100;
    std::vector<float> out;
    // The condition does the mixing itself: each poll appends one silent piece, fills it and then
    // asks whether the instance has ended.
    wait_for([&] {
        out.resize(out.size() + static_cast<std::size_t>(piece) * 2);
        mixer.mix(out.data() + out.size() - static_cast<std::size_t>(piece) * 2, piece);
        return !mixer.is_playing(play);
    });
    return out;
}

long sounding_frames(const std::vector<float>& stereo) {
    long frames = 0;
    for (std::size_t i = 0; i < stereo.size(); i += 2) frames += stereo[i] != 0.0f ? 1 : 0;
    return frames;
}

Levels measure(const std::vector<float>& stereo, int rate) {
    const std::size_t frames = stereo.size() / 2;
    double left = 0.0, right = 0.0;
    int crossings = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        left += stereo[i * 2] * stereo[i * 2];
        right += stereo[i * 2 + 1] * stereo[i * 2 + 1];
        // A sine changes sign twice a period, so 882 crossings in one second give 441 Hz.
        if (i > 0 && (stereo[(i - 1) * 2] < 0.0f) != (stereo[i * 2] < 0.0f)) ++crossings;
    }
    // Keeps empty input from dividing by zero; all its levels come out as 0.
    const double n = frames == 0 ? 1.0 : static_cast<double>(frames);
    return Levels{std::sqrt(left / n), std::sqrt(right / n), crossings / 2.0 / (n / rate)};
}

}  // namespace eng::audio::fixture
