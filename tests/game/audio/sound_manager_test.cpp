// Playing, stopping and the switches of the sound manager, on the test mixer.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "engine/audio/mixer.h"
#include "tests/game/audio/sound_files.h"

namespace {

using eng::audio::no_sound;
using game::obj_music_new;
using testing_support::AudioGame;

TEST(SoundManager, ALoopPlayedTwiceWithoutOverlapRunsOnce) {
    AudioGame a;
    a.add("misc/sound/snd_loop.ogg", 1.0);
    obj_music_new& m = a.boot();
    const auto first = m.play_file_snd("snd_loop", {.loop = true});
    EXPECT_NE(first, no_sound);
    EXPECT_EQ(m.play_file_snd("snd_loop", {.loop = true}), no_sound);
    a.h.steps(45);  // past the sound's length: a loop goes on
    EXPECT_EQ(m.play_file_snd("snd_loop", {.loop = true}), no_sound);
    EXPECT_EQ(a.playing("snd_loop"), 1);
    EXPECT_TRUE(a.h.mixer().is_playing(first));
}

TEST(SoundManager, AnEffectThatEndedPlaysAgainWithoutOverlap) {
    AudioGame a;
    a.add("misc/sound/fx.ogg", 0.2);
    obj_music_new& m = a.boot();
    EXPECT_NE(m.play_file_snd("fx"), no_sound);
    a.h.steps(10);
    EXPECT_FALSE(m._is_playing("fx"));
    EXPECT_NE(m.play_file_snd("fx"), no_sound);
    EXPECT_TRUE(m._is_playing("fx"));
}

TEST(SoundManager, ThreeOverlappingPlaysStopTogether) {
    AudioGame a;
    a.add("misc/sound/fx.ogg", 2.0);
    obj_music_new& m = a.boot();
    std::set<game::SoundHandle> plays;
    for (int i = 0; i < 3; ++i) {
        plays.insert(m.play_file_snd("fx", {.overlap = true}));
        a.h.steps(1);
    }
    EXPECT_EQ(plays.size(), 3u);
    EXPECT_FALSE(plays.contains(no_sound));
    EXPECT_EQ(a.playing("fx"), 3);
    m._stop({"fx"});
    EXPECT_EQ(a.playing("fx"), 0);
    EXPECT_FALSE(m.streams_sounds.contains("fx"));
    EXPECT_FALSE(m._is_playing("fx"));
}

// The four flags are passed on to play_file_snd: voice picks the table, loop repeats, music_flag
// makes the music switch decide instead of the sound switch, and ignore_switches overrides both.
struct SwitchCase {
    const char* label;
    int sound, music;
    bool voice, loop, music_flag, ignore_switches;
    bool plays;
};

class Switches : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(Switches, GateEveryLoadEvenOfAnOpenStream) {
    const SwitchCase c = GetParam();
    AudioGame a;
    a.add("sound/snd_x.ogg", 2.0);
    obj_music_new& m = a.boot();
    // Opened while both switches are on: a switch turned off later still silences it.
    ASSERT_NE(m.load_file_snd("snd_x", {.voice = c.voice}), no_sound);
    a.h.g().sound = c.sound;
    a.h.g().music = c.music;
    const auto play = m.play_file_snd(
        "snd_x", {.voice = c.voice, .loop = c.loop, .music = c.music_flag, .ignore_switches = c.ignore_switches});
    EXPECT_EQ(play != no_sound, c.plays);
    EXPECT_EQ(a.playing("snd_x"), c.plays ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(SoundManager, Switches,
                         ::testing::Values(SwitchCase{"sound_off_effect", 0, 1, false, false, false, false, false},
                                           SwitchCase{"sound_off_voice", 0, 1, true, false, false, false, false},
                                           SwitchCase{"sound_off_loop", 0, 1, false, true, false, false, false},
                                           SwitchCase{"music_off_room_loop_plays", 1, 0, false, true, false, false,
                                                      true},
                                           SwitchCase{"music_off_voice_plays", 1, 0, true, false, false, false, true},
                                           SwitchCase{"music_flag_follows_music", 0, 1, false, true, true, false, true},
                                           SwitchCase{"music_flag_music_off", 1, 0, false, true, true, false, false},
                                           SwitchCase{"ignore_switches", 0, 0, false, false, false, true, true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(SoundManager, RoomEndKeepsTheClickAndDropsEverythingElse) {
    AudioGame a;
    a.add("menu/snd_click.ogg", 2.0);
    a.add("misc/sound/fx.ogg", 2.0);
    a.add("sound/en/line.ogg", 2.0);
    obj_music_new& m = a.boot();
    const auto click = m.play_file_snd("snd_click");
    m.play_file_snd("fx");
    m.play_file_snd("line", {.voice = true});
    m.load_file_snd("line");  // the same name in both tables
    a.go_to(a.h.game().rooms.rm_langSel);
    EXPECT_TRUE(a.h.mixer().is_playing(click));
    EXPECT_TRUE(m._is_playing("snd_click"));
    EXPECT_EQ(m.streams_sounds.size(), 1u);
    EXPECT_TRUE(m.streams_sounds.contains("snd_click"));
    EXPECT_TRUE(m.streams_voices.empty());
    EXPECT_EQ(a.playing("fx") + a.playing("line"), 0);
    // The click's stream is the one that was playing, not a new one.
    EXPECT_EQ(m.play_file_snd("snd_click"), no_sound);
}

// A room being left takes no new voice line; its effects still sound, and the
// next room speaks again.
TEST(SoundManager, HeldVoicesStayQuietUntilTheRoomEnds) {
    AudioGame a;
    a.add("misc/sound/fx.ogg", 0.5);
    a.add("sound/en/line.ogg", 0.5);
    obj_music_new& m = a.boot();
    m.hold_voices();
    EXPECT_EQ(m.play_file_snd("line", {.voice = true}), no_sound);
    EXPECT_NE(m.play_file_snd("line"), no_sound);  // the same file as an effect
    EXPECT_NE(m.play_file_snd("fx"), no_sound);
    a.go_to(a.h.game().rooms.rm_langSel);
    EXPECT_NE(m.play_file_snd("line", {.voice = true}), no_sound);
}

TEST(SoundManager, StopVoiceStopsANameInBothTables) {
    AudioGame a;
    a.add("sound/line.ogg", 2.0);
    a.add("sound/fx.ogg", 2.0);
    obj_music_new& m = a.boot();
    m.play_file_snd("line", {.voice = true});
    m.play_file_snd("line");
    m.play_file_snd("fx");
    m._stop_voice();
    EXPECT_EQ(a.playing("line"), 0);
    EXPECT_FALSE(m.streams_sounds.contains("line"));
    EXPECT_EQ(a.playing("fx"), 1);
    m._stop_sound();
    EXPECT_EQ(a.playing("fx"), 0);
}

// An entry of nullopt adds nothing to persistent_sound_map, which makes fx an ordinary sound.
// spared is the expected result for both the playing sound and its stream, which stay or go
// together.
struct StopCase {
    const char* label;
    std::optional<game::Persistence> entry;
    bool force;
    bool spared;
};

class Stops : public ::testing::TestWithParam<StopCase> {};

TEST_P(Stops, SpareOnlyPersistentNamesUnlessForced) {
    const StopCase c = GetParam();
    AudioGame a;
    a.add("misc/sound/fx.ogg", 2.0);
    obj_music_new& m = a.boot();
    ASSERT_EQ(a.h.room(), "rm_menu");
    if (c.entry) m.persistent_sound_map["fx"] = *c.entry;
    m.play_file_snd("fx");
    // never_loaded has no stream, so this also checks that an unknown name in the list is passed
    // over without disturbing the others.
    m._stop({"fx", "never_loaded"}, c.force);
    EXPECT_EQ(m._is_playing("fx"), c.spared);
    EXPECT_EQ(m.streams_sounds.contains("fx"), c.spared);
}

// The first member of Persistence covers every room; when it is false, only the listed rooms
// count. The test runs in rm_menu, so a list of rm_gym and rm_menu spares fx while a list of
// rm_langSel does not. Force wins over either form.
INSTANTIATE_TEST_SUITE_P(
    SoundManager, Stops,
    ::testing::Values(StopCase{"not_persistent", std::nullopt, false, false},
                      StopCase{"every_room", game::Persistence{true, {}}, false, true},
                      StopCase{"every_room_forced", game::Persistence{true, {}}, true, false},
                      StopCase{"listed_room", game::Persistence{false, {"rm_gym", "rm_menu"}}, false, true},
                      StopCase{"listed_room_forced", game::Persistence{false, {"rm_menu"}}, true, false},
                      StopCase{"other_room", game::Persistence{false, {"rm_langSel"}}, false, false}),
    [](const auto& info) { return std::string(info.param.label); });

// The test adds no entry to persistent_sound_map, so the protection comes from the manager itself.
// The plain _stop is ignored, and only the forced one ends the click and drops its stream.
TEST(SoundManager, TheClickIsPersistentInEveryRoom) {
    AudioGame a;
    a.add("menu/snd_click.ogg", 2.0);
    obj_music_new& m = a.boot();
    m.play_file_snd("snd_click");
    m._stop({"snd_click"});
    EXPECT_TRUE(m._is_playing("snd_click"));
    m._stop({"snd_click"}, true);
    EXPECT_FALSE(m._is_playing("snd_click"));
    EXPECT_FALSE(m.streams_sounds.contains("snd_click"));
}

TEST(SoundManager, AGainLastsAsLongAsItsStream) {
    AudioGame a;
    a.add("misc/sound/snd_bg.ogg", 2.0);
    obj_music_new& m = a.boot();
    eng::audio::Mixer& mixer = a.h.mixer();
    m.set_sound_gain("snd_bg", 0.1f);  // not loaded yet: no effect
    m.play_file_snd("snd_bg", {.loop = true});
    EXPECT_FLOAT_EQ(mixer.stream_gain(m.streams_sounds.at("snd_bg")), 1.0f);
    m.set_sound_gain("snd_bg", 0.6f);
    EXPECT_FLOAT_EQ(mixer.stream_gain(m.streams_sounds.at("snd_bg")), 0.6f);
    m._stop({"snd_bg"});
    m.play_file_snd("snd_bg", {.loop = true});
    EXPECT_FLOAT_EQ(mixer.stream_gain(m.streams_sounds.at("snd_bg")), 1.0f);
}

TEST(SoundManager, QueriesOfUnknownNamesAreHarmless) {
    AudioGame a;
    obj_music_new& m = a.boot();
    EXPECT_FALSE(m._is_playing("nothing"));
    m._stop({"nothing"}, true);
    m.set_sound_gain("nothing", 0.5f);
    EXPECT_EQ(m.play_file_snd(""), no_sound);
    EXPECT_TRUE(m.streams_sounds.empty());
}

TEST(SoundManager, DebugOverlayMovesInFront) {
    AudioGame a({.draw = true});  // draws its labels for real
    a.add("misc/sound/fx.ogg", 2.0);
    obj_music_new& m = a.boot();
    const double depth = m.depth;
    m.play_file_snd("fx");
    a.h.steps(1);
    EXPECT_EQ(m.depth, depth);
    m.draw_debug_audio = true;
    // The depth follows the flag during a frame and not at the assignment, so a step is needed
    // before it can be read.
    a.h.steps(1);
    EXPECT_EQ(m.depth, -10000);
}

}  // namespace

// The hamster says one thing at a time: a voice line never starts over
// another; one that waits is said when the other ends, or left out.
TEST(SoundManager, AVoiceLineNeverStartsOverAnother) {
    AudioGame a;
    a.add("sound/line_a.ogg", 1.0);
    a.add("sound/line_b.ogg", 0.5);
    a.add("misc/sound/fx.ogg", 0.5);
    obj_music_new& m = a.boot();
    ASSERT_NE(m.play_file_snd("line_a", {.voice = true}), no_sound);
    EXPECT_TRUE(m.voice_playing());
    EXPECT_EQ(m.play_file_snd("line_b", {.voice = true}), no_sound);
    EXPECT_NE(m.play_file_snd("fx"), no_sound);  // effects go on as ever
    m._stop_voice();                             // a new reaction silences the line before
    EXPECT_FALSE(m.voice_playing());
    EXPECT_NE(m.play_file_snd("line_b", {.voice = true}), no_sound);
}

struct WaitCase {
    const char* label;
    int wait;           // steps the line may wait
    bool new_reaction;  // the voice lines are stopped meanwhile
    bool said;
};

class VoiceWaits : public ::testing::TestWithParam<WaitCase> {};

TEST_P(VoiceWaits, ALineThatWaitsIsSaidWhenTheOtherEndsOrLeftOut) {
    const WaitCase c = GetParam();
    AudioGame a;
    a.add("sound/line_a.ogg", 1.0);  // 30 steps
    a.add("sound/line_b.ogg", 0.5);
    obj_music_new& m = a.boot();
    ASSERT_NE(m.play_file_snd("line_a", {.voice = true}), no_sound);
    a.h.steps(10);
    m.play_voice_after("line_b", c.wait);
    EXPECT_FALSE(m._is_playing("line_b"));
    if (c.new_reaction) {
        a.h.steps(5);
        m._stop_voice();
    }
    bool overlapped = false, said = false;
    for (int i = 0; i < 60; ++i) {
        a.h.steps(1);
        overlapped |= m._is_playing("line_a") && m._is_playing("line_b");
        said |= m._is_playing("line_b");
    }
    EXPECT_FALSE(overlapped);
    EXPECT_EQ(said, c.said);
}

INSTANTIATE_TEST_SUITE_P(Cases, VoiceWaits,
                         ::testing::Values(WaitCase{"within_the_wait", 30, false, true},
                                           WaitCase{"past_the_wait", 10, false, false},
                                           WaitCase{"a_new_reaction", 60, true, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(SoundManager, AVoiceLineAfterNoneIsSaidAtOnce) {
    AudioGame a;
    a.add("sound/line_b.ogg", 0.5);
    obj_music_new& m = a.boot();
    m.play_voice_after("line_b");
    EXPECT_TRUE(m._is_playing("line_b"));
}
