#pragma once
// How loud a sound is, by EBU R128 (libebur128): its loudness in LUFS and its
// true peak in dBTP. The generator levels every sound by it, and the asset
// check measures the finished files with it, so that no sound startles a
// child wearing headphones and none gets lost under the others.
#include <cstddef>
#include <span>

namespace assetgen::loudness {

// What each kind of sound is levelled to: the hamster's voice, a little
// quieter the effects, and the music loops under both.
inline constexpr double kVoiceLufs = -16.0;
inline constexpr double kEffectLufs = -19.0;
inline constexpr double kLoopLufs = -21.0;
// No sound's true peak goes above this.
inline constexpr double kCeilingDbtp = -1.0;
// How far a finished file may be from its target.
inline constexpr double kToleranceLu = 1.5;

struct Loudness {
    double lufs;  // -infinity for silence
    double true_peak_dbtp;
};

// The loudness of mono samples at `rate`: integrated (gated) over the whole
// sound; a sound shorter than a gating block (0.4 s) is measured over its own
// length, so that a short tap counts as loud as it sounds.
Loudness measure(std::span<const float> samples, int rate);
// The loudness alone, which costs a fraction of the true peak.
double lufs(std::span<const float> samples, int rate);
// The true peak alone.
double true_peak_dbtp(std::span<const float> samples, int rate);

}  // namespace assetgen::loudness
