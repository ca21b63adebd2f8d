// The house screen's music: it starts from its beginning on every arrival at
// the house screen, only while both switches are on and the built-in music
// is silent, and no room of play keeps it.
#include <gtest/gtest.h>

#include <optional>

#include "engine/audio/mixer.h"
#include "game/audio/snd.h"
#include "tests/game/audio/sound_files.h"

namespace {

using testing_support::AudioGame;

constexpr const char* music = "snd_menu_bg";

// Returns a copy, so a test can keep one arrival's instance and compare its id with a later one
// after the first has stopped.
std::optional<eng::audio::PlayingSound> house_music(AudioGame& a) {
    for (const auto& sound : a.h.mixer().playing())
        if (sound.name == music) return sound;
    return std::nullopt;
}

TEST(HouseMusic, LoopsOnTheHouseScreenAndRestartsOnEveryArrival) {
    AudioGame a;
    a.add("menu/snd_menu_bg.ogg", 1.0);
    a.boot();
    const auto first = house_music(a);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->loop);
    EXPECT_EQ(first->priority, 10);
    // Twenty frames at 30 a second bring the 1 s loop to about 0.67 s. Music that merely went on
    // or resumed would then show a position well above the 0.1 s checked below, while a fresh
    // start has run for about one frame.
    a.h.steps(20);
    const auto& rooms = a.h.game().rooms;
    a.go_to(rooms.rm_langSel);
    EXPECT_FALSE(house_music(a));
    a.h.steps(5);
    a.go_to(rooms.rm_menu);
    const auto again = house_music(a);
    ASSERT_TRUE(again);
    EXPECT_NE(again->id, first->id);
    EXPECT_LT(again->position_seconds, 0.1);
}

TEST(HouseMusic, APlayRoomStopsItEvenWhenPersistent) {
    AudioGame a;
    a.add("menu/snd_menu_bg.ogg", 1.0);
    game::obj_music_new& m = a.boot();
    // An entry with true makes the name persistent in every room, which spares it from an unforced
    // _stop. Entering a play room has to silence the music all the same.
    m.persistent_sound_map[music] = game::Persistence{true, {}};
    a.go_to(a.h.game().rooms.rm_free_res);
    EXPECT_TRUE(house_music(a));  // the release room leaves it alone
    a.go_to(a.h.game().rooms.rm_langSel);
    EXPECT_FALSE(house_music(a));
}

struct SwitchCase {
    const char* label;
    int sound, music;
    bool built_in_music;  // actions_snd playing on arrival
    bool plays;
};

class HouseMusicSwitches : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(HouseMusicSwitches, NeedBothSwitchesAndNoBuiltInMusic) {
    const SwitchCase c = GetParam();
    AudioGame a;
    a.add("menu/snd_menu_bg.ogg", 1.0);
    a.add("builtin/actions_snd.ogg", 3.0);
    a.boot();
    a.go_to(a.h.game().rooms.rm_langSel);
    if (c.built_in_music) {
        ASSERT_NE(game::snd(a.h.game(), game::builtin_sound::actions_snd, true), eng::audio::no_sound);
    }
    a.h.g().sound = c.sound;
    a.h.g().music = c.music;
    a.go_to(a.h.game().rooms.rm_menu);
    EXPECT_EQ(house_music(a).has_value(), c.plays);
}

INSTANTIATE_TEST_SUITE_P(HouseMusic, HouseMusicSwitches,
                         ::testing::Values(SwitchCase{"both_on", 1, 1, false, true},
                                           SwitchCase{"music_off", 1, 0, false, false},
                                           SwitchCase{"sound_off", 0, 1, false, false},
                                           SwitchCase{"built_in_music_playing", 1, 1, true, false}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
