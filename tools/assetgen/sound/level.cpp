#include "tools/assetgen/sound/level.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "tools/assetgen/loudness/loudness.h"
#include "tools/assetgen/sound/ogg_vorbis.h"

namespace assetgen::sound {
namespace {

using namespace assetgen::loudness;

// The limiter first holds the peaks this far under the ceiling; where the
// encoded file still goes over, further by as much again and a little more.
constexpr double kHeadroomDb = 1.0;
constexpr double kMoreHeadroomDb = 0.25;
constexpr int kEncodings = 4;
constexpr double kAttackSeconds = 0.002;  // the gain falls from 1 to 0 this fast, ahead of a peak
constexpr double kReleaseSeconds = 0.08;  // and rises back as slowly
constexpr double kCloseEnoughLu = 0.25;
constexpr int kPasses = 6;
// A peak between samples rises no more than this over the samples around it.
constexpr double kNearDb = 6;

double amplitude(double db) { return std::pow(10.0, db / 20); }

void scale(Pcm& pcm, double gain) {
    for (float& s : pcm.samples) s = static_cast<float>(s * gain);
}

float sample_peak(const Pcm& pcm) {
    float peak = 0;
    for (float s : pcm.samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

// The true peak of the parts of a sound that could reach `limit_db`: every
// run of samples within kNearDb of it, with kReach samples on either side
// (the interpolation between samples reaches a dozen), faded at the cut and
// apart from the next run. The rest, most of a sound, is left out of the
// costly measure; -infinity when no sample comes near.
double true_peak_near(const Pcm& pcm, double limit_db) {
    constexpr std::size_t kReach = 32, kFade = 8;
    const std::vector<float>& x = pcm.samples;
    const float near = static_cast<float>(amplitude(limit_db - kNearDb));
    auto is_near = [&](std::size_t i) { return std::fabs(x[i]) >= near; };
    std::vector<float> parts;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (!is_near(i)) continue;
        std::size_t last = i;
        for (std::size_t j = i; j < x.size() && j <= last + 2 * kReach; ++j)
            if (is_near(j)) last = j;
        const std::size_t begin = i > kReach ? i - kReach : 0, end = std::min(x.size(), last + kReach + 1);
        const std::size_t at = parts.size();
        parts.insert(parts.end(), x.begin() + std::ptrdiff_t(begin), x.begin() + std::ptrdiff_t(end));
        for (std::size_t k = 0; k < kFade && k < end - begin; ++k) {
            const float g = float(k) / kFade;
            parts[at + k] *= g;
            parts[parts.size() - 1 - k] *= g;
        }
        parts.insert(parts.end(), kReach, 0.0f);
        i = end;
    }
    return parts.empty() ? -std::numeric_limits<double>::infinity() : true_peak_dbtp(parts, pcm.rate);
}

// A gain curve that keeps every sample within `ceiling`, changing no faster
// than the attack and release allow: forward for the release, backward so that
// it has fallen by the time a peak comes.
void limit(Pcm& pcm, double ceiling) {
    const std::size_t n = pcm.samples.size();
    std::vector<double> gain(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double magnitude = std::fabs(pcm.samples[i]);
        gain[i] = magnitude > ceiling ? ceiling / magnitude : 1.0;
    }
    const double release = 1.0 / (kReleaseSeconds * pcm.rate), attack = 1.0 / (kAttackSeconds * pcm.rate);
    for (std::size_t i = 1; i < n; ++i) gain[i] = std::min(gain[i], gain[i - 1] + release);
    for (std::size_t i = n - 1; i-- > 0;) gain[i] = std::min(gain[i], gain[i + 1] + attack);
    for (std::size_t i = 0; i < n; ++i) pcm.samples[i] = static_cast<float>(pcm.samples[i] * gain[i]);
}

// The gain that brings the sound to the target, with the limiter holding its
// samples within `ceiling`. Loudness does not simply follow the gain: limiting
// takes some away, the harder the gain drives it the more, and the gate that
// leaves out near-silence lets a very quiet tail count once it is raised. So
// the gain is found by the secant method.
void scale_and_limit(Pcm& pcm, double target, double ceiling) {
    const Pcm original = pcm;
    auto miss = [&](double gain_db) {
        pcm = original;
        scale(pcm, amplitude(gain_db));
        if (sample_peak(pcm) > ceiling) limit(pcm, ceiling);
        return lufs(pcm.samples, pcm.rate) - target;
    };
    const double start = lufs(original.samples, original.rate);
    if (!std::isfinite(start)) throw std::runtime_error("a silent sound has no loudness to level");
    double gain = target - start, missed = miss(gain);
    double last_gain = gain - 1, last_missed = missed - 1;  // a first slope of one
    for (int pass = 0; pass < kPasses && std::fabs(missed) >= kCloseEnoughLu; ++pass) {
        const double slope = (missed - last_missed) / (gain - last_gain);
        last_gain = gain;
        last_missed = missed;
        gain -= missed / (slope > 0.05 ? slope : 0.05);
        missed = miss(gain);
    }
}

}  // namespace

double target_lufs(Kind kind) {
    switch (kind) {
        case Kind::voice: return kVoiceLufs;
        case Kind::effect: return kEffectLufs;
        case Kind::loop: return kLoopLufs;
    }
    throw std::logic_error("no such kind of sound");
}

std::string levelled_ogg(Pcm pcm, Kind kind, std::uint32_t serial) {
    double headroom = kHeadroomDb;
    for (int encoding = 0; encoding < kEncodings; ++encoding) {
        Pcm levelled = pcm;
        scale_and_limit(levelled, target_lufs(kind), amplitude(kCeilingDbtp - headroom));
        std::string ogg = encode_ogg(levelled, serial);
        const double over = true_peak_near(decode_ogg(ogg), kCeilingDbtp) - kCeilingDbtp;
        if (over <= 0) return ogg;
        headroom += over + kMoreHeadroomDb;
    }
    throw std::runtime_error("the encoded sound keeps peaking over the ceiling");
}

}  // namespace assetgen::sound
