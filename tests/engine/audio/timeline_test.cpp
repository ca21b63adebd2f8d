// The test backend: instances run for their file's real length in game steps.
#include <gtest/gtest.h>

#include "engine/audio/mixer.h"
#include "tests/engine/audio/ogg_fixture.h"

namespace eng::audio {
namespace {

using fixture::sine;

// Members are initialised in the order they are declared, so the mixer and the folder must stay
// above the two streams, whose initialisers use both. GoogleTest builds a new fixture for each
// test, so gains, voices and step counts do not carry over.
class TimelineTest : public ::testing::Test {
protected:
    // Three voices are few enough for a test to fill them and see who gives way.
    Mixer mixer{MixerOptions{.backend = Backend::test, .max_voices = 3}};
    fixture::TempDir dir;
    StreamId one_second = mixer.open_stream(dir.add("one_second.ogg", sine(1.0, 44100, 1, 441, 0.5f), 1, 44100));
    StreamId half_second = mixer.open_stream(dir.add("half_second.ogg", sine(0.5, 22050, 2, 441, 0.5f), 2, 22050));
};

// The steps are the seconds times 30, so 0.5 seconds is 15 steps whatever the rate and channels.
struct Duration {
    double seconds;
    int rate;
    int channels;
    int steps;  // at 30 steps per second
};

class TimelineDuration : public ::testing::TestWithParam<Duration> {};

TEST_P(TimelineDuration, PlaysForTheFilesLengthInSteps) {
    const Duration d = GetParam();
    fixture::TempDir dir;
    Mixer mixer{MixerOptions{.backend = Backend::test}};
    const StreamId stream =
        mixer.open_stream(dir.add("s.ogg", sine(d.seconds, d.rate, d.channels, 441, 0.5f), d.channels, d.rate));
    ASSERT_NE(stream, no_sound);
    EXPECT_DOUBLE_EQ(mixer.length_seconds(stream), d.seconds);
    const PlayId play = mixer.play(stream, 10, false);
    ASSERT_NE(play, no_sound);
    EXPECT_TRUE(mixer.is_playing(play));
    mixer.advance_steps(d.steps - 1);
    EXPECT_TRUE(mixer.is_playing(play));
    EXPECT_TRUE(mixer.is_stream_playing(stream));
    mixer.advance_steps(1);
    EXPECT_FALSE(mixer.is_playing(play));
    EXPECT_FALSE(mixer.is_stream_playing(stream));
    EXPECT_TRUE(mixer.playing().empty());
}

// The tenth of a second is the delicate case: neither 0.1 nor a thirtieth is exact in binary, yet
// the sound must end on step 3 and not on step 4.
INSTANTIATE_TEST_SUITE_P(Files, TimelineDuration,
                         ::testing::Values(Duration{1.0, 44100, 1, 30}, Duration{0.5, 22050, 2, 15},
                                           Duration{0.1, 48000, 1, 3}, Duration{2.0, 48000, 2, 60}));

TEST_F(TimelineTest, ReportsPositionOfWhatIsPlaying) {
    const PlayId play = mixer.play(one_second, 7, false);
    mixer.advance_steps(15);
    const auto playing = mixer.playing();
    ASSERT_EQ(playing.size(), 1U);
    // The stream was opened without a name of its own, so it goes by its file name without the
    // extension.
    EXPECT_EQ(playing[0].name, "one_second");
    EXPECT_EQ(playing[0].id, play);
    EXPECT_EQ(playing[0].stream, one_second);
    EXPECT_EQ(playing[0].priority, 7);
    EXPECT_FALSE(playing[0].loop);
    // 15 steps of a thirtieth of a second make 0.5 seconds.
    EXPECT_NEAR(playing[0].position_seconds, 0.5, 1e-9);
}

TEST_F(TimelineTest, LoopPlaysOnAndWrapsItsPosition) {
    const PlayId play = mixer.play(half_second, 10, true);
    mixer.advance_steps(100);  // 3.33 s: six full passes and a third
    EXPECT_TRUE(mixer.is_playing(play));
    // 100 steps are 3.333 seconds; the six full passes of 0.5 take away 3.0 and leave 0.333. The
    // position is counted within the current pass, not from the start of the play.
    EXPECT_NEAR(mixer.playing().at(0).position_seconds, 100.0 / 30 - 3.0, 1e-9);
    mixer.stop(play);
    EXPECT_FALSE(mixer.is_playing(play));
}

TEST_F(TimelineTest, StoppingAStreamStopsAllItsOverlappingInstances) {
    const PlayId a = mixer.play(one_second, 10, false);
    mixer.advance_steps(2);
    const PlayId b = mixer.play(one_second, 10, false);
    const PlayId c = mixer.play(one_second, 10, false);
    ASSERT_TRUE(a != b && b != c && a != c);
    EXPECT_EQ(mixer.playing().size(), 3U);
    mixer.stop_stream(one_second);
    EXPECT_FALSE(mixer.is_playing(a));
    EXPECT_FALSE(mixer.is_playing(b));
    EXPECT_FALSE(mixer.is_playing(c));
    EXPECT_FALSE(mixer.is_stream_playing(one_second));
    // The stream stays open for the next play.
    EXPECT_NE(mixer.play(one_second, 10, false), no_sound);
}

TEST_F(TimelineTest, LowestPriorityGivesWayWhenVoicesRunOut) {
    const PlayId high = mixer.play(one_second, 5, true);
    const PlayId low_old = mixer.play(one_second, 1, true);
    const PlayId low_new = mixer.play(one_second, 1, true);
    // All three voices taken: an equal priority evicts the oldest of the lowest.
    const PlayId equal = mixer.play(half_second, 1, true);
    ASSERT_NE(equal, no_sound);
    EXPECT_FALSE(mixer.is_playing(low_old));
    EXPECT_TRUE(mixer.is_playing(low_new));
    // A higher priority evicts the remaining lowest.
    const PlayId higher = mixer.play(half_second, 3, true);
    ASSERT_NE(higher, no_sound);
    EXPECT_FALSE(mixer.is_playing(low_new));
    EXPECT_TRUE(mixer.is_playing(equal));
    // A sound below every playing priority is the one that gives way.
    mixer.stop(equal);
    mixer.play(half_second, 4, true);
    EXPECT_EQ(mixer.play(half_second, 0, true), no_sound);
    EXPECT_TRUE(mixer.is_playing(high));
    EXPECT_EQ(mixer.playing().size(), 3U);
}

// The last play has priority 0, which would be refused if the three instances of priority 9 still
// held their voices after ending on step 15.
TEST_F(TimelineTest, EndedInstancesFreeTheirVoices) {
    for (int i = 0; i < 3; ++i) mixer.play(half_second, 9, false);
    mixer.advance_steps(15);
    const PlayId low = mixer.play(one_second, 0, false);
    EXPECT_TRUE(mixer.is_playing(low));
}

// A fade of 1000 ms is 30 steps, so 15 steps bring the gain from 1 to 0.5 and 15 more to 0.
TEST_F(TimelineTest, StreamGainFadesOverTimeAndCarriesToLaterInstances) {
    const PlayId first = mixer.play(one_second, 10, true);
    EXPECT_FLOAT_EQ(mixer.stream_gain(one_second), 1.0f);
    mixer.set_stream_gain(one_second, 0.0f, 1000);
    mixer.advance_steps(15);
    EXPECT_NEAR(mixer.stream_gain(one_second), 0.5f, 1e-5);
    // The instance's own gain is apart from its stream's.
    EXPECT_FLOAT_EQ(mixer.gain(first), 1.0f);
    mixer.advance_steps(15);
    EXPECT_NEAR(mixer.stream_gain(one_second), 0.0f, 1e-5);
    // A fade starts from wherever the gain stands.
    mixer.set_stream_gain(one_second, 0.6f, 0);
    // A fade of 0 ms takes effect at once, with no step in between.
    EXPECT_FLOAT_EQ(mixer.stream_gain(one_second), 0.6f);
    // A stream opened anew starts at full gain.
    EXPECT_FLOAT_EQ(mixer.stream_gain(half_second), 1.0f);
}

TEST_F(TimelineTest, InstanceGainFadesFromItsCurrentValue) {
    const PlayId play = mixer.play(one_second, 10, true);
    mixer.set_gain(play, 0.0f, 500);
    mixer.advance_steps(3);  // 100 ms of 500
    EXPECT_NEAR(mixer.gain(play), 0.8f, 1e-5);
    mixer.set_gain(play, 1.0f, 200);
    mixer.advance_steps(3);  // half way from 0.8 back up
    EXPECT_NEAR(mixer.gain(play), 0.9f, 1e-5);
    mixer.advance_steps(30);
    EXPECT_NEAR(mixer.gain(play), 1.0f, 1e-5);
    EXPECT_FLOAT_EQ(mixer.gain(no_sound), 0.0f);
}

// The sound lasts 30 steps: 10 before the pause and 20 after it. The 60 steps in between are twice
// its length, so counting even a part of them would end it early or move its fade.
TEST_F(TimelineTest, PauseHoldsEverythingUntilResume) {
    const PlayId play = mixer.play(one_second, 10, false);
    mixer.set_gain(play, 0.0f, 1000);
    mixer.advance_steps(10);
    mixer.pause_all();
    EXPECT_TRUE(mixer.paused());
    mixer.advance_steps(60);
    EXPECT_TRUE(mixer.is_playing(play));
    EXPECT_NEAR(mixer.playing().at(0).position_seconds, 10.0 / 30, 1e-9);
    // The fade stands where it was after 10 of its 30 steps, at about 0.667.
    EXPECT_NEAR(mixer.gain(play), 1.0f - 10.0f / 30, 1e-5);
    mixer.resume_all();
    mixer.advance_steps(19);
    EXPECT_TRUE(mixer.is_playing(play));
    mixer.advance_steps(1);
    EXPECT_FALSE(mixer.is_playing(play));
}

TEST_F(TimelineTest, ClosedStreamStopsAndNoLongerPlays) {
    const PlayId play = mixer.play(one_second, 10, true);
    mixer.close_stream(one_second);
    EXPECT_FALSE(mixer.is_playing(play));
    EXPECT_FALSE(mixer.is_open(one_second));
    EXPECT_EQ(mixer.play(one_second, 10, false), no_sound);
    EXPECT_EQ(mixer.play(no_sound, 10, false), no_sound);
}

TEST_F(TimelineTest, BuiltInSoundFromMemory) {
    const StreamId logo = mixer.open_memory("snd_logo", fixture::encode_ogg(sine(0.2, 48000, 2, 300, 0.3f), 2, 48000));
    ASSERT_NE(logo, no_sound);
    const PlayId play = mixer.play(logo, 10, false);
    EXPECT_EQ(mixer.playing().at(0).name, "snd_logo");
    mixer.advance_steps(6);
    EXPECT_FALSE(mixer.is_playing(play));
}

}  // namespace
}  // namespace eng::audio
