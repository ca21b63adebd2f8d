#include "tools/assetgen/sound/tune.h"

#include <cmath>
#include <stdexcept>

namespace assetgen::sound {

namespace {

constexpr int kMajorScale[7] = {0, 2, 4, 5, 7, 9, 11};

double midi_hz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

int degree_note(int key, int degree) {
    // Rounds towards minus infinity so that the scale index stays in 0 to 6. Degree 9 gives octave
    // 1, index 2, key + 16; degree -1 gives octave -1, index 6, key - 1.
    const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    return key + 12 * octave + kMajorScale[degree - 7 * octave];
}

// Adds `part` at `at` seconds into a loop, wrapping what runs over the end.
void mix_wrapped(Pcm& loop, const Pcm& part, double at, double gain) {
    const std::size_t size = loop.samples.size();
    // The loop must not be empty, as the size is a divisor. The remainder also brings a start that
    // rounds onto the end back to sample 0.
    const std::size_t start = static_cast<std::size_t>(std::lround(at * loop.rate)) % size;
    for (std::size_t i = 0; i < part.samples.size(); ++i)
        loop.samples[(start + i) % size] += static_cast<float>(part.samples[i] * gain);
}

Pcm bass_pluck(double hz) {
    Pcm pcm = silence(0.7);
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        const double t = double(i) / pcm.rate;
        const double envelope = std::min(1.0, t * 300) * std::exp(-t * 6);
        pcm.samples[i] =
            static_cast<float>(envelope * (std::sin(2 * M_PI * hz * t) + 0.3 * std::sin(4 * M_PI * hz * t)));
    }
    fade_edges(pcm, 0.01);
    return pcm;
}

Pcm shaker(std::uint32_t seed) {
    Pcm pcm = silence(0.045);
    Noise noise(seed);
    float previous = 0;
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        const double t = double(i) / pcm.rate;
        const float white = noise.next();
        // Subtracting the previous sample weakens the low frequencies, leaving a dry rattle.
        pcm.samples[i] = static_cast<float>((white - previous) * std::exp(-t * 90) * std::min(1.0, t * 2000));
        previous = white;
    }
    return pcm;
}

void check(const TuneRecipe& recipe) {
    if (recipe.chords.size() != recipe.melody.size()) throw std::logic_error("a tune needs a chord for every bar");
}

// The note of a melody's eighth, or -1 for a rest.
int melody_note(const TuneRecipe& recipe, std::size_t bar, int eighth) {
    const char note = recipe.melody[bar].at(static_cast<std::size_t>(eighth));
    if (note == '.') return -1;
    if (note < '1' || note > '9') throw std::logic_error("bad melody note");
    return degree_note(recipe.key_midi + 12, note - '1');
}

// A chord's tone held through a bar: a soft hum swelling in and dying away.
Pcm hum(double hz, double seconds) {
    Pcm pcm = silence(seconds);
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        const double t = double(i) / pcm.rate;
        const double envelope = std::sin(M_PI * t / seconds);
        pcm.samples[i] =
            static_cast<float>(envelope * (std::sin(2 * M_PI * hz * t) + 0.15 * std::sin(4 * M_PI * hz * t)));
    }
    return pcm;
}

}  // namespace

Pcm looping_tune(const TuneRecipe& recipe) {
    check(recipe);
    const double beat = 60.0 / recipe.bpm;
    const double bar = 4 * beat;
    Pcm loop = silence(bar * double(recipe.chords.size()));
    const Pcm tick = shaker(3);

    for (std::size_t b = 0; b < recipe.chords.size(); ++b) {
        const double start = bar * double(b);
        const int root = recipe.chords[b];
        // Bass on beats one and three, a soft chord on two and four.
        mix_wrapped(loop, bass_pluck(midi_hz(degree_note(recipe.key_midi - 24, root))), start, 0.35);
        mix_wrapped(loop, bass_pluck(midi_hz(degree_note(recipe.key_midi - 24, root + 4))), start + 2 * beat, 0.3);
        for (int offbeat : {1, 3})
            for (int third : {0, 2, 4})
                mix_wrapped(loop, marimba(midi_hz(degree_note(recipe.key_midi, root + third)), 0.5, 0.4),
                            start + offbeat * beat, 0.12);
        for (int eighth = 0; eighth < 8; ++eighth) {
            mix_wrapped(loop, tick, start + eighth * beat / 2, eighth % 2 ? 0.05 : 0.09);
            const int note = melody_note(recipe, b, eighth);
            if (note >= 0)
                mix_wrapped(loop, marimba(midi_hz(note), 1.2), start + eighth * beat / 2, recipe.melody_gain);
        }
    }
    return loop;
}

Pcm lullaby_tune(const TuneRecipe& recipe) {
    check(recipe);
    const double beat = 60.0 / recipe.bpm;
    const double bar = 4 * beat;
    Pcm loop = silence(bar * double(recipe.chords.size()));
    for (std::size_t b = 0; b < recipe.chords.size(); ++b) {
        const double start = bar * double(b);
        for (int third : {0, 2, 4})
            mix_wrapped(loop, hum(midi_hz(degree_note(recipe.key_midi - 12, recipe.chords[b] + third)), bar * 1.1),
                        start, 0.08);
        for (int eighth = 0; eighth < 8; ++eighth)
            if (const int note = melody_note(recipe, b, eighth); note >= 0)
                mix_wrapped(loop, marimba(midi_hz(note), 2.0, 0.3), start + eighth * beat / 2, recipe.melody_gain);
    }
    return loop;
}

}  // namespace assetgen::sound
