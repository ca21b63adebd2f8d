#pragma once
// Sound effects synthesised from short recipes. Everything is mono float PCM
// in [-1, 1]; randomness comes from a seeded generator so that every run
// makes the same samples.
#include <cstdint>
#include <vector>

namespace assetgen::sound {

inline constexpr int kRate = 44100;

struct Pcm {
    int rate = kRate;
    std::vector<float> samples;
    double seconds() const { return double(samples.size()) / rate; }
};

// A small deterministic noise source (xorshift).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    float next();  // uniform in [-1, 1]
private:
    std::uint32_t state_;
};

Pcm silence(double seconds);
// Adds `part` into `into` starting at `at` seconds, times `gain`, growing `into` as needed.
void mix_in(Pcm& into, const Pcm& part, double at, double gain = 1.0);
// Scales so that the loudest sample has magnitude `peak`.
void normalise(Pcm& pcm, double peak);
// Removes leading and trailing samples quieter than `threshold`, keeping a short margin.
void trim(Pcm& pcm, double threshold);
// Short fades at both ends so that a sound never starts or stops with a click.
void fade_edges(Pcm& pcm, double seconds);

// The recipes. `pitch` scales the frequencies (1 = the recipe's own).
Pcm click(double pitch = 1.0);
Pcm pop(double pitch = 1.0);
Pcm creak(double seconds, std::uint32_t seed);
Pcm swish(double seconds, double low_hz, double high_hz, std::uint32_t seed);
Pcm thump(double pitch = 1.0);
// A little voice-like squeak gliding from `from_hz` to `to_hz`, with a soft vibrato.
Pcm squeak(double from_hz, double to_hz, double seconds);
// A struck wooden bar: the voice of the tunes and jingles.
Pcm marimba(double hz, double seconds, double brightness = 1.0);
// A struck metal bell: bright, inharmonic partials ringing on.
Pcm bell(double hz, double seconds);
// A little motor humming at `hz` (a fan, a blender), rising in and dying away.
Pcm buzz(double seconds, double hz, std::uint32_t seed);
// Electric sparks: short sharp crackles, `per_second` of them.
Pcm crackle(double seconds, double per_second, std::uint32_t seed);
// A little engine running: `rate` beats a second (a putt-putt at 8 to 15, a
// hum from 40 up) through a body that rings at `body_hz`, fading in and out.
Pcm motor(double seconds, double rate, double body_hz, std::uint32_t seed);
// A steady rush of air or water: noise in a band around `centre_hz` that
// breathes a little, fading in and out.
Pcm hiss(double seconds, double centre_hz, std::uint32_t seed);

}  // namespace assetgen::sound
