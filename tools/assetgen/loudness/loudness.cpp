#include "tools/assetgen/loudness/loudness.h"

#include <ebur128.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

namespace assetgen::loudness {
namespace {

constexpr unsigned long kBlockMs = 400;

struct Destroy {
    void operator()(ebur128_state* st) const { ebur128_destroy(&st); }
};

double decibels(double amplitude) {
    return amplitude > 0 ? 20 * std::log10(amplitude) : -std::numeric_limits<double>::infinity();
}

using State = std::unique_ptr<ebur128_state, Destroy>;

State measured(std::span<const float> samples, int rate, int mode) {
    if (rate <= 0) throw std::invalid_argument("a sound needs a sample rate");
    State st(ebur128_init(1, static_cast<unsigned long>(rate), mode));
    if (!st) throw std::runtime_error("libebur128 could not start");
    if (!samples.empty() && ebur128_add_frames_float(st.get(), samples.data(), samples.size()) != EBUR128_SUCCESS)
        throw std::runtime_error("libebur128 refused the samples");
    return st;
}

double lufs_of(ebur128_state* st, std::size_t samples, int rate) {
    const auto ms = static_cast<unsigned long>(1000.0 * double(samples) / rate);
    double out = -std::numeric_limits<double>::infinity();
    if (ms >= kBlockMs) {
        ebur128_loudness_global(st, &out);
    } else if (ms > 0) {
        ebur128_loudness_window(st, ms, &out);
    }
    return out;
}

double true_peak_of(ebur128_state* st) {
    double peak = 0;
    ebur128_true_peak(st, 0, &peak);
    return decibels(peak);
}

}  // namespace

Loudness measure(std::span<const float> samples, int rate) {
    const State st = measured(samples, rate, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
    return {lufs_of(st.get(), samples.size(), rate), true_peak_of(st.get())};
}

double true_peak_dbtp(std::span<const float> samples, int rate) {
    return true_peak_of(measured(samples, rate, EBUR128_MODE_TRUE_PEAK).get());
}

double lufs(std::span<const float> samples, int rate) {
    return lufs_of(measured(samples, rate, EBUR128_MODE_I).get(), samples.size(), rate);
}

}  // namespace assetgen::loudness
