// Every sound the game plays from a fixed file decodes with the engine's Ogg
// decoder, lasts as long as the game needs, does not clip, and a loop starts
// over without a click. (How loud each is: loudness_test.cpp.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/assets/asset_folder.h"
#include "tests/assets/asset_tables.h"
#include "tests/assets/sound_measure.h"

namespace asset_check {
namespace {

constexpr std::size_t kClippedRun = 8;  // samples held at full scale: longer than a loud tone stays near its crest
constexpr double kClickRatio = 3.0;     // the corner at the join over the ordinary corners beside it

DecodedSound decoded(const std::string& rel) {
    std::string error;
    auto sound = decode_sound(asset_path(rel), error);
    if (!sound) ADD_FAILURE() << rel << ": " << error;
    return sound ? *sound : DecodedSound{};
}

class FixedPathSounds : public ::testing::TestWithParam<Sound> {};

TEST_P(FixedPathSounds, DecodeLongEnoughAndUnclipped) {
    const Sound& need = GetParam();
    const DecodedSound sound = decoded(need.path);
    ASSERT_GT(sound.rate, 0);
    EXPECT_GE(sound.seconds(), need.min_seconds);
    EXPECT_LT(longest_full_scale_run(sound.samples), kClippedRun);
    if (need.playback == Playback::loop) {
        EXPECT_LT(join_click(sound.samples), kClickRatio);
    }
}

INSTANTIATE_TEST_SUITE_P(Game, FixedPathSounds, ::testing::ValuesIn(all_sounds()),
                         [](const auto& info) { return test_name(info.param.path); });

// The measures themselves, on a tone of 441 Hz: exactly 100 samples a period.
std::vector<float> tone(std::size_t samples, float amplitude) {
    std::vector<float> pcm(samples);
    for (std::size_t i = 0; i < samples; ++i) pcm[i] = amplitude * float(std::sin(2 * M_PI * double(i) / 100));
    return pcm;
}

TEST(SoundMeasures, ALoopOfWholePeriodsJoinsAndOneCutShortClicks) {
    EXPECT_LT(join_click(tone(44100, 0.5f)), kClickRatio);
    EXPECT_GT(join_click(tone(44100 - 25, 0.5f)), kClickRatio);  // ends a quarter period early: a jump
    EXPECT_GT(join_click(tone(44100 - 3, 0.5f)), kClickRatio);   // a small jump is still a corner
}

TEST(SoundMeasures, AToneHeldAtFullScaleClipsAndOneJustBelowDoesNot) {
    std::vector<float> clipped = tone(4410, 2.0f);
    for (float& s : clipped) s = std::clamp(s, -1.0f, 1.0f);
    EXPECT_GE(longest_full_scale_run(clipped), kClippedRun);
    EXPECT_LT(longest_full_scale_run(tone(4410, 0.95f)), kClippedRun);
    EXPECT_LT(longest_full_scale_run(tone(4410, 1.0f)),
              kClippedRun);  // a crest that touches full scale is not clipping
}

}  // namespace
}  // namespace asset_check
