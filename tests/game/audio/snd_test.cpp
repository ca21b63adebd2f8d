// Built-in sounds: the switches, the sound session, and the logo at start-up
// on phones.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/mixer.h"
#include "game/audio/snd.h"
#include "tests/game/audio/sound_files.h"

namespace {

using eng::audio::no_sound;
using testing_support::AudioGame;
namespace builtin = game::builtin_sound;

// Each built-in sound used in these tests gets a file, so that silence comes from the switches,
// the platform or a stop and not from a file that was not found.
void add_builtins(AudioGame& a) {
    for (const char* name : {builtin::snd_logo, builtin::menu_snd, builtin::actions_snd})
        a.add(std::string("builtin/") + name + ".ogg", 2.0);
}

struct SwitchCase {
    const char* label;
    const char* sound_name;
    int sound, music;
    bool plays;
};

class BuiltInSwitches : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(BuiltInSwitches, GateThePlainSoundCall) {
    const SwitchCase c = GetParam();
    AudioGame a;
    add_builtins(a);
    a.boot();
    a.h.g().sound = c.sound;
    a.h.g().music = c.music;
    EXPECT_EQ(game::snd(a.h.game(), c.sound_name) != no_sound, c.plays);
    EXPECT_EQ(a.playing(c.sound_name), c.plays ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Snd, BuiltInSwitches,
                         ::testing::Values(SwitchCase{"logo", builtin::snd_logo, 1, 1, true},
                                           SwitchCase{"logo_music_off", builtin::snd_logo, 1, 0, true},
                                           SwitchCase{"logo_sound_off", builtin::snd_logo, 0, 1, false},
                                           SwitchCase{"menu_snd", builtin::menu_snd, 1, 1, true},
                                           SwitchCase{"menu_snd_music_off", builtin::menu_snd, 1, 0, false},
                                           SwitchCase{"actions_snd_music_off", builtin::actions_snd, 1, 0, false},
                                           SwitchCase{"actions_snd_sound_off", builtin::actions_snd, 0, 1, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(Snd, LoopAndPriorityAreTheCallers) {
    AudioGame a;
    add_builtins(a);
    a.boot();
    const auto play = game::snd(a.h.game(), builtin::menu_snd, true, 1);
    const auto playing = a.h.mixer().playing();
    // Looked up by handle, so the loop and priority read are those of this very call. Priority 1
    // differs from the 10 the logo has at start-up, so a fixed value would show.
    const auto it = std::find_if(playing.begin(), playing.end(), [&](const auto& s) { return s.id == play; });
    ASSERT_NE(it, playing.end());
    EXPECT_TRUE(it->loop);
    EXPECT_EQ(it->priority, 1);
}

TEST(Snd, SessionStopsOnlyRecordedEffects) {
    AudioGame a;
    add_builtins(a);
    a.boot();
    game::Game& gm = a.h.game();
    game::ss_stop(gm);  // nothing recorded yet
    const auto recorded = game::snd(gm, builtin::snd_logo);
    // The last argument, false, keeps this play out of the session, so ss_stop leaves it running
    // although it is the same sound as the recorded one. menu_snd survives too, though it is
    // started without that argument.
    const auto unrecorded = game::snd(gm, builtin::snd_logo, false, 10, false);
    const auto music = game::snd(gm, builtin::menu_snd, true);
    game::ss_stop(gm);
    eng::audio::Mixer& mixer = a.h.mixer();
    EXPECT_FALSE(mixer.is_playing(recorded));
    EXPECT_TRUE(mixer.is_playing(unrecorded));
    EXPECT_TRUE(mixer.is_playing(music));
    const auto later = game::snd(gm, builtin::snd_logo);
    EXPECT_TRUE(mixer.is_playing(later));  // the session was emptied, then records anew
    game::ss_stop(gm);
    EXPECT_FALSE(mixer.is_playing(later));
}

TEST(Snd, AMissingBuiltInSoundPlaysNothing) {
    AudioGame a;
    a.boot();
    eng::log::Capture capture;
    EXPECT_EQ(game::snd(a.h.game(), builtin::snd_logo), no_sound);
    EXPECT_EQ(capture.count(builtin::snd_logo), 1);
}

TEST(Snd, PhonesPlayTheLogoOnceAtStartUp) {
    for (const auto os : {eng::platform::Os::ios, eng::platform::Os::android}) {
        AudioGame a({os});
        add_builtins(a);
        // Only boot, without stepping on to the house screen, so the list is read while the 2 s
        // logo is still playing. A size of exactly 1 rules out a second start.
        a.h.boot();
        const auto playing = a.h.mixer().playing();
        ASSERT_EQ(playing.size(), 1u) << eng::platform::os_name(os);
        EXPECT_EQ(playing[0].name, builtin::snd_logo);
        EXPECT_FALSE(playing[0].loop);
        EXPECT_EQ(playing[0].priority, 10);
    }
}

TEST(Snd, TheDesktopStartsWithoutTheLogo) {
    AudioGame a;
    add_builtins(a);
    a.h.boot();
    EXPECT_TRUE(a.h.mixer().playing().empty());
}

}  // namespace
