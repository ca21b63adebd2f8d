// The order of the sound folders: each folder wins over every later one, the
// voice pack is the current language's, and a name is looked up only once.
#include <gtest/gtest.h>

#include "game/audio/sound_folders.h"
#include "tests/game/audio/sound_files.h"

namespace {

using eng::audio::no_sound;
using testing_support::AudioGame;

// A sound of a different length in each folder tells which file was taken.
double length_for(std::size_t folder) { return 0.2 + 0.1 * static_cast<double>(folder); }

TEST(FolderSearch, EachFolderWinsOverTheNext) {
    const auto folders = game::sound_folders("de");
    ASSERT_EQ(folders.size(), 8u);
    for (std::size_t i = 0; i + 1 < folders.size(); ++i) {
        AudioGame a;
        a.add(folders[i] + "snd_both.ogg", length_for(i));
        a.add(folders[i + 1] + "snd_both.ogg", length_for(i + 1));
        a.h.boot();
        a.h.steps_until_room("rm_menu");
        a.h.g().current_mod = "de";
        const auto stream = a.manager().load_file_snd("snd_both");
        ASSERT_NE(stream, no_sound) << folders[i];
        EXPECT_NEAR(a.length(stream), length_for(i), 0.02) << folders[i] << " over " << folders[i + 1];
    }
}

struct VoicePackCase {
    const char* label;
    std::vector<std::string> files;  // where the sound is placed, with its length
    std::string current_mod;
    double found_length;  // 0: not found
};

class VoicePack : public ::testing::TestWithParam<VoicePackCase> {};

TEST_P(VoicePack, IsSearchedBetweenTheRoomsAndTheCommonSounds) {
    const VoicePackCase c = GetParam();
    AudioGame a;
    for (std::size_t i = 0; i < c.files.size(); ++i) a.add(c.files[i] + "hk_welcome_1.ogg", length_for(i));
    a.h.boot();
    a.h.steps_until_room("rm_menu");
    a.h.g().current_mod = c.current_mod;
    const auto stream = a.manager().load_file_snd("hk_welcome_1", {.voice = true});
    if (c.found_length == 0) {
        EXPECT_EQ(stream, no_sound);
    } else {
        ASSERT_NE(stream, no_sound);
        EXPECT_NEAR(a.length(stream), c.found_length, 0.02);
    }
}

INSTANTIATE_TEST_SUITE_P(
    FolderSearch, VoicePack,
    ::testing::Values(VoicePackCase{"only_in_the_pack", {"sound/fr/"}, "fr", length_for(0)},
                      VoicePackCase{"another_language_s_pack", {"sound/fr/"}, "de", 0},
                      VoicePackCase{
                          "room_folder_over_pack", {"burrow_land/kitchen/sound/", "sound/fr/"}, "fr", length_for(0)},
                      VoicePackCase{"pack_over_common", {"sound/", "sound/fr/"}, "fr", length_for(1)},
                      VoicePackCase{"common_without_pack", {"sound/", "sound/fr/"}, "de", length_for(0)}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(FolderSearch, AnOpenNameIsNotSearchedAgain) {
    AudioGame a;
    a.add("sound/snd_x.ogg", 0.5);
    game::obj_music_new& m = a.boot();
    const auto stream = m.load_file_snd("snd_x");
    a.add("misc/sound/snd_x.ogg", 0.8);  // an earlier folder, too late
    EXPECT_EQ(m.load_file_snd("snd_x"), stream);
    m._stop({"snd_x"});
    EXPECT_NEAR(a.length(m.load_file_snd("snd_x")), 0.8, 0.02);
}

}  // namespace
