#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tools/assetgen/loudness/loudness.h"
#include "tools/assetgen/sound/level.h"
#include "tools/assetgen/sound/ogg_vorbis.h"
#include "tools/assetgen/sound/speech.h"
#include "tools/assetgen/sound/synth.h"
#include "tools/assetgen/sound/tune.h"

namespace {

using namespace assetgen::sound;

// Compares absolute values, so a negative swing counts as much as a positive one: {0.2, -0.7}
// gives 0.7. An empty vector gives 0.
float peak(const std::vector<float>& samples) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    return loudest;
}

TEST(OggVorbis, DecodesBackToTheSameLengthAndRate) {
    const Pcm tone = marimba(440, 0.5);
    const Pcm decoded = decode_ogg(encode_ogg(tone, 1234));
    EXPECT_EQ(decoded.rate, kRate);
    EXPECT_EQ(decoded.samples.size(), tone.samples.size());
    EXPECT_NEAR(peak(decoded.samples), peak(tone.samples), 0.1);
}

TEST(OggVorbis, SameSamplesAndSerialGiveSameBytes) {
    const Pcm sound = thump();
    EXPECT_EQ(encode_ogg(sound, 7), encode_ogg(sound, 7));
    // The serial number is written into the Ogg stream, so changing it alone alters the bytes.
    EXPECT_NE(encode_ogg(sound, 7), encode_ogg(sound, 8));
    EXPECT_NE(serial_for("menu/a.ogg"), serial_for("menu/b.ogg"));
}

struct Recipe {
    const char* name;
    Pcm (*make)();
};

class Effects : public ::testing::TestWithParam<Recipe> {};

TEST_P(Effects, AreAudibleShortAndStartAndEndInSilence) {
    const Pcm pcm = GetParam().make();
    // Stops here on an empty result, since front() and back() below need at least one sample.
    ASSERT_FALSE(pcm.samples.empty());
    EXPECT_GT(peak(pcm.samples), 0.2f);
    EXPECT_LE(peak(pcm.samples), 1.0f);
    EXPECT_LT(pcm.seconds(), 2.0);
    EXPECT_LT(std::fabs(pcm.samples.front()), 0.01f);
    EXPECT_LT(std::fabs(pcm.samples.back()), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Recipes, Effects,
                         ::testing::Values(Recipe{"click", [] { return click(); }}, Recipe{"pop", [] { return pop(); }},
                                           Recipe{"creak", [] { return creak(0.8, 5); }},
                                           Recipe{"swish", [] { return swish(0.3, 500, 3000, 9); }},
                                           Recipe{"thump", [] { return thump(); }},
                                           Recipe{"marimba", [] { return marimba(523, 1.0); }},
                                           Recipe{"motor", [] { return motor(1.5, 12, 90, 3); }},
                                           Recipe{"hiss", [] { return hiss(1.5, 3000, 4); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Tune, LoopsExactlyOverItsBarsAndJoinsWithoutAJump) {
    TuneRecipe recipe;
    recipe.bpm = 120;
    recipe.chords = {0, 4};
    recipe.melody = {"1.3.5.8.", "7.5.2.5."};
    const Pcm loop = looping_tune(recipe);
    // Two bars of four beats at 120 bpm, 0.5 s a beat, make 4 s of samples.
    EXPECT_EQ(loop.samples.size(), std::size_t(2 * 4 * 0.5 * kRate));
    // The step across the join is no bigger than the loop's ordinary steps.
    float largest_step = 0;
    for (std::size_t i = 1; i < loop.samples.size(); ++i)
        largest_step = std::max(largest_step, std::fabs(loop.samples[i] - loop.samples[i - 1]));
    EXPECT_LE(std::fabs(loop.samples.front() - loop.samples.back()), largest_step);
    EXPECT_GT(std::fabs(loop.samples.back()), 0.0f);  // a tail really rings across the join
}

TEST(Tune, RefusesAMelodyWithoutChords) {
    TuneRecipe recipe;
    recipe.chords = {0};
    recipe.melody = {"1.......", "2......."};
    // The melody has two bars but there is only one chord to carry them.
    EXPECT_THROW(looping_tune(recipe), std::logic_error);
}

TEST(Speech, SpeaksTrimmed) {
    const Pcm line = speak("Hello, little hamster!");
    ASSERT_GT(line.seconds(), 0.5);
    EXPECT_LT(line.seconds(), 4.0);
    // Trimmed: sound is reached within the first and last 60 ms.
    const std::size_t edge = std::size_t(line.rate * 0.06);
    auto loud = [](float s) { return std::fabs(s) > 0.01f; };
    EXPECT_TRUE(std::any_of(line.samples.begin(), line.samples.begin() + edge, loud));
    EXPECT_TRUE(std::any_of(line.samples.end() - edge, line.samples.end(), loud));
}

TEST(Speech, SameTextGivesSameSamples) { EXPECT_EQ(speak("Yummy!").samples, speak("Yummy!").samples); }

// Levelling, as a player decodes the file: at the kind's loudness, the true
// peak under the ceiling, whether the sound came in quiet, loud or spiky.
struct Levelled {
    const char* name;
    Pcm (*make)();
    Kind kind;
};

class Levelling : public ::testing::TestWithParam<Levelled> {};

TEST_P(Levelling, BringsTheFileToItsKindsLoudnessUnderTheCeiling) {
    const Pcm decoded = decode_ogg(levelled_ogg(GetParam().make(), GetParam().kind, 5));
    const assetgen::loudness::Loudness l = assetgen::loudness::measure(decoded.samples, decoded.rate);
    EXPECT_NEAR(l.lufs, target_lufs(GetParam().kind), 0.6);
    EXPECT_LE(l.true_peak_dbtp, assetgen::loudness::kCeilingDbtp);
}

Pcm quiet_tone() {
    Pcm pcm = marimba(440, 1.5);
    for (float& s : pcm.samples) s *= 0.01f;
    return pcm;
}

// A soft hum with a few sharp knocks in it: scaled up to the loudness, the
// knocks would clip; the limiter holds them down instead.
Pcm hum_with_knocks() {
    Pcm pcm = hiss(2.0, 400, 7);
    for (float& s : pcm.samples) s *= 0.05f;
    for (double at : {0.3, 0.9, 1.5}) mix_in(pcm, thump(), at, 1.0);
    return pcm;
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, Levelling,
    ::testing::Values(Levelled{"quiet_tone", quiet_tone, Kind::effect},
                      Levelled{"knocks", hum_with_knocks, Kind::effect},
                      Levelled{"tap", [] { return click(); }, Kind::effect},
                      Levelled{"speech", [] { return speak("Hello, little hamster! Shall we play?"); }, Kind::voice},
                      Levelled{"tune", [] { return marimba(262, 1.8); }, Kind::loop}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Levelling, RefusesASilentSound) { EXPECT_THROW(levelled_ogg(silence(1.0), Kind::effect, 5), std::runtime_error); }

TEST(Levelling, KindsStandInTheirOrder) {
    EXPECT_GT(target_lufs(Kind::voice), target_lufs(Kind::effect));
    EXPECT_GT(target_lufs(Kind::effect), target_lufs(Kind::loop));
}

}  // namespace
