// The real mixer: decoded, resampled and mixed samples, on the manual backend
// (the test calls mix) and on SDL's dummy driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer.h"
#include "tests/engine/audio/mix_helpers.h"
#include "tests/engine/audio/ogg_fixture.h"

namespace eng::audio {
namespace {

using fixture::measure;
using fixture::mix_buffered;
using fixture::sine;

constexpr double kFrequency = 441.0;
constexpr float kAmplitude = 0.5f;
// The RMS of a sine is its amplitude over the square root of two, here about 0.354.
const double kSineRms = kAmplitude / std::sqrt(2.0);

struct Source {
    const char* label;
    int rate;
    int channels;
    bool built_in;
};

class MixedSine : public ::testing::TestWithParam<Source> {};

TEST_P(MixedSine, ComesOutAtTheDeviceRateWithItsLevelAndPitch) {
    const Source s = GetParam();
    fixture::TempDir dir;
    Mixer mixer{MixerOptions{.backend = Backend::manual, .device_rate = 48000}};
    const auto samples = sine(1.0, s.rate, s.channels, kFrequency, kAmplitude);
    const StreamId stream = s.built_in ? mixer.open_memory("tone", fixture::encode_ogg(samples, s.channels, s.rate))
                                       : mixer.open_stream(dir.add("tone.ogg", samples, s.channels, s.rate));
    ASSERT_NE(stream, no_sound);
    const PlayId play = mixer.play(stream, 10, true);
    // Past the encoder's fade-in at the very start, across the loop's seam.
    ASSERT_FALSE(mix_buffered(mixer, play, 0.1).empty());
    const auto out = mix_buffered(mixer, play, 1.0);
    ASSERT_FALSE(out.empty());
    const auto levels = measure(out, mixer.device_rate());
    EXPECT_NEAR(levels.left_rms, kSineRms, kSineRms * 0.05);
    EXPECT_NEAR(levels.right_rms, kSineRms, kSineRms * 0.05);
    EXPECT_NEAR(levels.left_frequency, kFrequency, kFrequency * 0.02);
}

INSTANTIATE_TEST_SUITE_P(Files, MixedSine,
                         ::testing::Values(Source{"mono44100", 44100, 1, false}, Source{"stereo48000", 48000, 2, false},
                                           Source{"mono22050", 22050, 1, false}, Source{"builtin", 32000, 2, true}),
                         [](const auto& info) { return std::string(info.param.label); });

// The tone's initializer uses both the mixer and the folder, so it has to stay declared after
// them.
class ManualMixerTest : public ::testing::Test {
protected:
    Mixer mixer{MixerOptions{.backend = Backend::manual, .device_rate = 48000}};
    fixture::TempDir dir;
    StreamId tone = mixer.open_stream(dir.add("tone.ogg", sine(1.0, 48000, 1, kFrequency, kAmplitude), 1, 48000));
};

TEST_F(ManualMixerTest, StereoChannelsStayApart) {
    const StreamId left = mixer.open_stream(
        dir.add("left.ogg", sine(1.0, 44100, 2, kFrequency, kAmplitude, /*left_only=*/true), 2, 44100));
    const PlayId play = mixer.play(left, 10, true);
    mix_buffered(mixer, play, 0.1);
    const auto levels = measure(mix_buffered(mixer, play, 0.5), mixer.device_rate());
    EXPECT_NEAR(levels.left_rms, kSineRms, kSineRms * 0.05);
    // Not compared with exact zero, as lossy encoding may leave a trace in the silent channel.
    EXPECT_LT(levels.right_rms, 0.01);
}

TEST_F(ManualMixerTest, StreamAndInstanceGainsMultiply) {
    const PlayId play = mixer.play(tone, 10, true);
    // A fade time of 0 applies the gain at once. Half of a half leaves a quarter of the level,
    // about 0.088.
    mixer.set_stream_gain(tone, 0.5f, 0);
    mixer.set_gain(play, 0.5f, 0);
    mix_buffered(mixer, play, 0.1);
    const auto levels = measure(mix_buffered(mixer, play, 0.5), mixer.device_rate());
    EXPECT_NEAR(levels.left_rms, kSineRms * 0.25, kSineRms * 0.25 * 0.05);
}

TEST_F(ManualMixerTest, GainFadeRampsTheOutput) {
    const PlayId play = mixer.play(tone, 10, true);
    mix_buffered(mixer, play, 0.1);
    mixer.set_gain(play, 0.0f, 400);
    const auto first = measure(mix_buffered(mixer, play, 0.1), mixer.device_rate());
    const auto second = measure(mix_buffered(mixer, play, 0.1), mixer.device_rate());
    // Mixes the rest of the fade: 100, 100 and 200 ms make up its 400 ms, so the next piece lies
    // wholly after it.
    mix_buffered(mixer, play, 0.2);
    const auto silent = measure(mix_buffered(mixer, play, 0.1), mixer.device_rate());
    // The fade's mean gains over those pieces are 7/8, 5/8 and 0.
    EXPECT_NEAR(first.left_rms, kSineRms * 0.875, kSineRms * 0.05);
    // The tolerance is 5 percent of the full level, not of the faded one.
    EXPECT_NEAR(second.left_rms, kSineRms * 0.625, kSineRms * 0.05);
    EXPECT_LT(silent.left_rms, 1e-6);
}

TEST_F(ManualMixerTest, OverlappingInstancesAddUp) {
    // At half gain each, two tones in phase add up to the full level again. One alone would reach
    // 0.5 of it, and two unrelated ones about 0.71, so the limit of 0.8 below tells them apart.
    mixer.set_stream_gain(tone, 0.5f, 0);
    const PlayId a = mixer.play(tone, 10, true);
    const PlayId b = mixer.play(tone, 10, true);
    // mix_buffered waits only for the instance it is given, so both need their 0.02 s decoded
    // before it starts.
    ASSERT_TRUE(
        fixture::wait_for([&] { return mixer.buffered_seconds(a) > 0.02 && mixer.buffered_seconds(b) > 0.02; }));
    // Both started at the same mixed frame, so they are in phase.
    const auto levels = measure(mix_buffered(mixer, a, 0.02), mixer.device_rate());
    EXPECT_GT(levels.left_rms, kSineRms * 0.8);
    mixer.stop_stream(tone);
    EXPECT_FALSE(mixer.is_playing(a));
    EXPECT_FALSE(mixer.is_playing(b));
    // 480 stereo frames, or 10 ms, mixed after the stop: sound that was already decoded must not
    // be heard any more.
    std::vector<float> out(960);
    mixer.mix(out.data(), 480);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return v == 0.0f; }));
}

TEST_F(ManualMixerTest, SoundEndsAfterItsLengthAndFreesItsVoice) {
    const StreamId click = mixer.open_stream(dir.add("click.ogg", sine(0.05, 44100, 1, 2000, 0.8f), 1, 44100));
    // Repeated so that a play which follows an ended one is covered too.
    for (int round = 0; round < 3; ++round) {
        const PlayId play = mixer.play(click, 10, false);
        ASSERT_TRUE(fixture::wait_for([&] { return mixer.buffered_seconds(play) > 0.0; }));
        const auto heard = fixture::mix_until_ended(mixer, play);
        EXPECT_FALSE(mixer.is_playing(play));
        // 50 ms at 48 kHz, give or take the odd sample that decodes to zero.
        EXPECT_NEAR(fixture::sounding_frames(heard), 2400, 30);
        // The ended instance is expected to be gone from the list once a step has been made.
        mixer.advance_steps(1);
        EXPECT_TRUE(mixer.playing().empty());
    }
}

TEST_F(ManualMixerTest, PauseOutputsSilenceAndKeepsThePlace) {
    const PlayId play = mixer.play(tone, 10, true);
    mix_buffered(mixer, play, 0.05);
    // The tone is the only instance, so it is the first entry.
    const double before = mixer.playing().at(0).position_seconds;
    mixer.pause_all();
    // 4800 stereo frames, or 100 ms, which would move the position noticeably if the pause did not
    // hold it.
    std::vector<float> out(9600);
    mixer.mix(out.data(), 4800);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return v == 0.0f; }));
    // Compared as equal, not merely near: a paused mix must not move the place at all.
    EXPECT_DOUBLE_EQ(mixer.playing().at(0).position_seconds, before);
    mixer.resume_all();
    const auto levels = measure(mix_buffered(mixer, play, 0.1), mixer.device_rate());
    EXPECT_NEAR(levels.left_rms, kSineRms, kSineRms * 0.05);
}

// Here the device asks for the samples at its own pace, so the test never calls mix. It only makes
// steps while it waits for the 0.2 s to pass.
TEST(DummyDeviceTest, PlaysInRealTimeToTheEnd) {
    fixture::TempDir dir;
    Mixer mixer{MixerOptions{.backend = Backend::dummy_device}};
    // On any other backend the rest would say nothing about playing through a device.
    ASSERT_EQ(mixer.backend(), Backend::dummy_device);
    const StreamId stream = mixer.open_stream(dir.add("beep.ogg", sine(0.2, 44100, 1, 880, 0.5f), 1, 44100));
    const PlayId play = mixer.play(stream, 10, false);
    ASSERT_TRUE(mixer.is_playing(play));
    ASSERT_TRUE(fixture::wait_for([&] {
        mixer.advance_steps(1);
        return !mixer.is_playing(play);
    }));
    EXPECT_TRUE(mixer.playing().empty());
}

}  // namespace
}  // namespace eng::audio
