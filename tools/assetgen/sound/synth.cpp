/*
 * Renders short sound effects into mono float buffers, one sample at a time. Each recipe takes a
 * zeroed buffer of fixed length from silence, fills it from accumulated phases, seeded noise or a
 * resonant filter under an envelope, and finishes with normalise, fade_edges or both. Generators
 * and filters live inside one call, so recipes share no state and can run in any order.
 */
#include "tools/assetgen/sound/synth.h"

#include <algorithm>
#include <cmath>

namespace assetgen::sound {

namespace {

constexpr double kTwoPi = 2 * M_PI;

// Rounds to the nearest sample, so 0.06 s gives 2646. The time must not be negative, because the
// cast to an unsigned type would turn it into a huge count.
std::size_t sample_count(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kRate)); }

// A resonant band-pass (state-variable filter) that can move its centre each sample.
class BandPass {
public:
    // Damping is the inverse of q, so a higher q rings longer in a narrower band: 6 gives about
    // 0.17, 1.5 gives about 0.67.
    explicit BandPass(double q) : damping_(1.0 / q) {}
    // Call once per sample, in order, since low_ and band_ carry the filter's memory. The three
    // updates depend on their order: low_ uses the previous band_, and high uses the new low_.
    float step(float input, double hz) {
        // The centre is capped at 7350 Hz, where f reaches 2 * sin(pi / 6) = 1. A much larger f
        // would make this kind of filter unstable.
        const double f = 2 * std::sin(M_PI * std::min(hz, kRate / 6.0) / kRate);
        low_ += f * band_;
        const double high = input - low_ - damping_ * band_;
        band_ += f * high;
        return static_cast<float>(band_);
    }

private:
    double damping_;
    double low_ = 0, band_ = 0;
};

}  // namespace

// The shifts permute the non-zero 32-bit states, so a non-zero state never becomes zero; zero
// would stay zero, which is why the constructor replaces it. The divisor is half the largest
// state, so the largest maps to exactly 1.
float Noise::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ / 2147483647.5 - 1.0);
}

Pcm silence(double seconds) {
    Pcm pcm;
    pcm.samples.assign(sample_count(seconds), 0.0f);
    return pcm;
}

// The start is counted at kRate, whatever either buffer's own rate is. Sums are not clamped, so
// overlapping parts can leave [-1, 1] until the result is normalised.
void mix_in(Pcm& into, const Pcm& part, double at, double gain) {
    const std::size_t start = sample_count(at);
    if (into.samples.size() < start + part.samples.size()) into.samples.resize(start + part.samples.size(), 0.0f);
    for (std::size_t i = 0; i < part.samples.size(); ++i)
        into.samples[start + i] += static_cast<float>(part.samples[i] * gain);
}

void normalise(Pcm& pcm, double peak) {
    float loudest = 0;
    for (float s : pcm.samples) loudest = std::max(loudest, std::fabs(s));
    // A silent or empty buffer has no peak to scale by, and going on would divide by zero.
    if (loudest <= 0) return;
    // Quiet sounds are raised as well as loud ones lowered: a loudest sample of 0.5 with a peak of
    // 0.8 gives a factor of 1.6.
    const float factor = static_cast<float>(peak / loudest);
    for (float& s : pcm.samples) s *= factor;
}

void trim(Pcm& pcm, double threshold) {
    auto loud = [&](float s) { return std::fabs(s) >= threshold; };
    const auto first = std::find_if(pcm.samples.begin(), pcm.samples.end(), loud);
    // When nothing reaches the threshold the whole buffer is emptied, with no margin kept.
    if (first == pcm.samples.end()) {
        pcm.samples.clear();
        return;
    }
    // The base of the reverse iterator points one past the last loud sample, so it serves directly
    // as an exclusive end.
    const auto last = std::find_if(pcm.samples.rbegin(), pcm.samples.rend(), loud).base();
    const std::ptrdiff_t margin = pcm.rate / 50;  // 20 ms keeps soft consonants
    // The margin shrinks to what is available on each side, so neither iterator leaves the buffer.
    const auto begin = first - std::min(margin, first - pcm.samples.begin());
    const auto end = last + std::min(margin, pcm.samples.end() - last);
    // The kept range is copied into a new vector first, because both iterators point into the
    // storage being replaced.
    pcm.samples = std::vector<float>(begin, end);
}

void fade_edges(Pcm& pcm, double seconds) {
    // Each ramp covers at most half the buffer, so the two never overlap. With n at 0 the loop,
    // and its division, is skipped.
    const std::size_t n = std::min(pcm.samples.size() / 2, sample_count(seconds));
    for (std::size_t i = 0; i < n; ++i) {
        // The gain starts at 0, so the very first and last samples become silent.
        const float g = static_cast<float>(i) / static_cast<float>(n);
        pcm.samples[i] *= g;
        pcm.samples[pcm.samples.size() - 1 - i] *= g;
    }
}

Pcm click(double pitch) {
    // A soft wooden "tock": a short falling tone over a breath of noise.
    Pcm pcm = silence(0.06);
    Noise noise(7);
    double phase = 0;
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        const double t = double(i) / kRate;
        // The phase is accumulated instead of computed from t, so a changing frequency bends the
        // wave without jumps. At pitch 1 it falls from 1400 Hz to about 1100 Hz at 0.06 s.
        phase += kTwoPi * pitch * (1400 - 5000 * t) / kRate;
        // The noise takes both decays, 490 per second together, so it is mostly gone after a few
        // milliseconds while the tone lingers.
        pcm.samples[i] =
            static_cast<float>(std::exp(-t * 90) * (0.8 * std::sin(phase) + 0.25 * noise.next() * std::exp(-t * 400)));
    }
    fade_edges(pcm, 0.001);
    return pcm;
}

Pcm pop(double pitch) {
    // A bubbly rising "plop".
    Pcm pcm = silence(0.12);
    double phase = 0;
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        const double t = double(i) / kRate;
        // At pitch 1 the tone climbs from 320 Hz to about 944 Hz over the 0.12 s.
        phase += kTwoPi * pitch * (320 + 5200 * t) / kRate;
        // The linear rise takes 2.5 ms, and the decay leaves about 1 percent at the end for
        // fade_edges to remove.
        const double envelope = std::min(1.0, t * 400) * std::exp(-t * 38);
        pcm.samples[i] = static_cast<float>(envelope * std::sin(phase));
    }
    fade_edges(pcm, 0.002);
    return pcm;
}

Pcm creak(double seconds, std::uint32_t seed) {
    // A slow door: a rasping buzz whose pitch wanders, in short grabs of friction.
    Pcm pcm = silence(seconds);
    Noise noise(seed);
    BandPass body(6);
    double phase = 0;
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        const double t = double(i) / kRate;
        // The two wobbles keep the pitch between 33 and 107 Hz.
        const double hz = 70 + 25 * std::sin(kTwoPi * 1.3 * t) + 12 * std::sin(kTwoPi * 4.1 * t);
        // The phase here counts cycles, not radians, so its fractional part is the position within
        // one sawtooth period.
        phase += hz / kRate;
        const double saw = 2 * (phase - std::floor(phase)) - 1;
        // Loudness swings between 0.1 and 1 about nine times a second; the inner sine shifts those
        // swings so that they come unevenly.
        const double grab = 0.55 + 0.45 * std::sin(kTwoPi * 9 * t + 2 * std::sin(kTwoPi * 2 * t));
        // Half a sine over the whole length brings both ends to about zero, which is why no
        // fade_edges follows.
        const double envelope = std::sin(M_PI * t / seconds);
        pcm.samples[i] = static_cast<float>(
            envelope * grab *
            body.step(static_cast<float>(saw + 0.2 * noise.next()), 900 + 400 * std::sin(kTwoPi * 0.7 * t)));
    }
    normalise(pcm, 0.8);
    return pcm;
}

Pcm swish(double seconds, double low_hz, double high_hz, std::uint32_t seed) {
    // Air moving past: noise through a band that sweeps up and back down.
    Pcm pcm = silence(seconds);
    Noise noise(seed);
    BandPass band(2.5);
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        const double u = double(i) / pcm.samples.size();
        // One arch drives both loudness, squared, and centre frequency. With a band from 400 to
        // 2000 Hz, a quarter of the way in the centre is at about 1531 Hz and the gain is 0.5.
        const double shape = std::sin(M_PI * u);
        pcm.samples[i] =
            static_cast<float>(shape * shape * band.step(noise.next(), low_hz + (high_hz - low_hz) * shape));
    }
    normalise(pcm, 0.8);
    return pcm;
}

Pcm thump(double pitch) {
    // A soft knock on wood: a falling low tone with a tap of noise on top.
    Pcm pcm = silence(0.28);
    Noise noise(11);
    BandPass knock(3);
    double phase = 0;
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        const double t = double(i) / kRate;
        // At pitch 1 the frequency starts at 195 Hz and settles towards 55 Hz.
        phase += kTwoPi * pitch * (55 + 140 * std::exp(-t * 30)) / kRate;
        const double tone = std::exp(-t * 16) * std::sin(phase);
        const double tap = std::exp(-t * 120) * knock.step(noise.next(), 1800 * pitch);
        // The rise takes only 0.5 ms, which keeps the knock sharp without a jump from zero.
        pcm.samples[i] = static_cast<float>(std::min(1.0, t * 2000) * (0.9 * tone + 1.6 * tap));
    }
    normalise(pcm, 0.9);
    fade_edges(pcm, 0.003);
    return pcm;
}

Pcm squeak(double from_hz, double to_hz, double seconds) {
    Pcm pcm = silence(seconds);
    double phase = 0;
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        const double t = double(i) / kRate, u = t / seconds;
        // The glide is linear in time, and the vibrato moves it by up to 3 percent either way, 18
        // times a second.
        const double hz = (from_hz + (to_hz - from_hz) * u) * (1 + 0.03 * std::sin(kTwoPi * 18 * t));
        phase += kTwoPi * hz / kRate;
        const double envelope = std::sin(M_PI * u);
        // The two gains add up to 1, so the sum stays within range without normalise.
        pcm.samples[i] = static_cast<float>(envelope * (0.8 * std::sin(phase) + 0.2 * std::sin(2 * phase)));
    }
    fade_edges(pcm, 0.003);
    return pcm;
}

namespace {

// A struck body ringing in its partials, each fading at its own rate.
struct Partial {
    // The ratio multiplies the base frequency and the decay is an exponential rate per second: 5
    // leaves about 37 percent after 0.2 s.
    double ratio, gain, decay;
};

Pcm struck(double hz, double seconds, const std::vector<Partial>& partials, double attack) {
    Pcm pcm = silence(seconds);
    double loudest_sum = 0;  // keeps the sound within [-1, 1]
    for (const Partial& p : partials) loudest_sum += p.gain;
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        const double t = double(i) / kRate;
        double value = 0;
        // Partials from 17640 Hz up are left out, since those above half the sample rate would
        // fold back as false tones. Their gain still counts in loudest_sum, so the others do not
        // get louder. The 9.8 partial drops out from about 1800 Hz.
        for (const Partial& p : partials)
            if (hz * p.ratio < kRate / 2.5)
                value += p.gain * std::exp(-t * p.decay) * std::sin(kTwoPi * hz * p.ratio * t);
        pcm.samples[i] = static_cast<float>(std::min(1.0, t * attack) * value / loudest_sum);
    }
    fade_edges(pcm, 0.004);
    return pcm;
}

}  // namespace

// Brightness scales only the two upper partials, so 0 leaves a plain sine at the fundamental.
Pcm marimba(double hz, double seconds, double brightness) {
    // Partials of a tuned bar: the fundamental, about four times, about ten times.
    return struck(hz, seconds, {{1.0, 1.0, 5.0}, {3.93, 0.28 * brightness, 14.0}, {9.8, 0.08 * brightness, 30.0}},
                  1500);
}

Pcm bell(double hz, double seconds) {
    return struck(hz, seconds, {{1.0, 1.0, 3.0}, {2.76, 0.5, 6.0}, {5.4, 0.25, 11.0}, {8.9, 0.12, 18.0}}, 3000);
}

Pcm buzz(double seconds, double hz, std::uint32_t seed) {
    Pcm pcm = silence(seconds);
    Noise noise(seed);
    BandPass air(1.5);
    double phase = 0;
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        const double t = double(i) / kRate;
        // Rises over 0.15 s and falls over the last 0.25 s. In a shorter sound the ramps cross
        // below 1, and normalise makes up the level.
        const double envelope = std::min({1.0, t / 0.15, (seconds - t) / 0.25});
        phase += hz * (1 + 0.02 * std::sin(kTwoPi * 5 * t)) / kRate;
        const double saw = 2 * (phase - std::floor(phase)) - 1;
        const double hiss = air.step(noise.next(), 1200);
        // The phase is in cycles, so the sine needs the factor of two pi; it sounds an octave
        // above the sawtooth.
        pcm.samples[i] = static_cast<float>(envelope * (0.35 * saw + 0.25 * std::sin(kTwoPi * phase * 2) + 0.6 * hiss));
    }
    normalise(pcm, 0.8);
    return pcm;
}

Pcm crackle(double seconds, double per_second, std::uint32_t seed) {
    Pcm pcm = silence(seconds);
    // Timing has its own generator, so the noise drawn inside a crackle does not shift when the
    // next one starts.
    Noise noise(seed), when(seed * 7 + 1);
    BandPass zap(1.2);
    double left = 0;  // of the current crackle, in seconds
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        // A start is tried only when no crackle is running, with a chance of per_second / kRate
        // per sample, so crowded settings give fewer than per_second. Each lasts 12 to 32 ms.
        if (left <= 0 && (when.next() + 1) / 2 < per_second / kRate) left = 0.012 + 0.02 * (when.next() + 1) / 2;
        double value = 0;
        if (left > 0) {
            // The centre jumps between 1000 and 4000 Hz on each sample for a rough sound, and the
            // last 6 ms ramp down to avoid a cut.
            value = zap.step(noise.next(), 2500 + 1500 * noise.next()) * std::min(1.0, left / 0.006);
            left -= 1.0 / kRate;
        }
        pcm.samples[i] = static_cast<float>(value);
    }
    normalise(pcm, 0.8);
    return pcm;
}

Pcm motor(double seconds, double rate, double body_hz, std::uint32_t seed) {
    Pcm pcm = silence(seconds);
    Noise noise(seed);
    BandPass body(4);
    double beat = 0, phase = 0;
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        const double t = double(i) / kRate;
        // Every beat a push that dies away before the next; the engine never runs quite even.
        beat += rate * (1 + 0.04 * std::sin(kTwoPi * 0.9 * t)) / kRate;
        // Within one beat the push falls from 1 to under 0.01, then jumps back as the fraction
        // wraps.
        const double push = std::exp(-(beat - std::floor(beat)) * 5);
        phase += kTwoPi * body_hz / kRate;
        const double tone = 0.6 * std::sin(phase) + 0.25 * std::sin(2 * phase);
        const double rattle = body.step(noise.next(), body_hz * 3);
        const double envelope = std::min({1.0, t * 6, (seconds - t) * 6});
        // The 0.3 floor keeps the tone and rattle audible between pushes.
        pcm.samples[i] = static_cast<float>(envelope * (0.3 + 0.7 * push) * (tone + 1.4 * rattle));
    }
    normalise(pcm, 0.8);
    return pcm;
}

Pcm hiss(double seconds, double centre_hz, std::uint32_t seed) {
    Pcm pcm = silence(seconds);
    Noise noise(seed);
    BandPass band(1.5);
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        const double t = double(i) / kRate;
        // The centre drifts by at most 23 percent: around 1000 Hz it stays between 770 and 1230
        // Hz.
        const double breath = 1 + 0.15 * std::sin(kTwoPi * 2.3 * t) + 0.08 * std::sin(kTwoPi * 5.1 * t);
        const double envelope = std::min({1.0, t * 8, (seconds - t) * 8});
        pcm.samples[i] = static_cast<float>(envelope * band.step(noise.next(), centre_hz * breath));
    }
    normalise(pcm, 0.8);
    return pcm;
}

}  // namespace assetgen::sound
