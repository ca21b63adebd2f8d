// Sound files that cannot be played: no sound, one debug line naming the
// sound, and the next play searches again.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "tests/engine/audio/ogg_fixture.h"
#include "tests/game/audio/sound_files.h"

namespace {

using eng::audio::no_sound;
using testing_support::AudioGame;
namespace fs = std::filesystem;

enum class Damage { missing, empty, truncated, not_ogg, folder, fifo };

struct BadCase {
    const char* label;
    Damage damage;
};

// Leaves the path in the requested state. The folders above it are made first, since five of the
// six cases then create something there; missing creates nothing. The function has to return void
// because a failed ASSERT_EQ inside it returns without a value.
void damage(const fs::path& path, Damage how) {
    namespace fixture = eng::audio::fixture;
    fs::create_directories(path.parent_path());
    switch (how) {
        case Damage::missing: break;
        case Damage::empty: fixture::write_file(path, {}); break;
        case Damage::truncated: {
            const auto good = fixture::encode_ogg(fixture::sine(0.5, 22050, 1, 440, 0.2f), 1, 22050);
            // The first 100 bytes of a valid file: it begins as Ogg but breaks off before its half
            // second of sound is complete.
            fixture::write_file(path, {good.begin(), good.begin() + 100});
            break;
        }
        case Damage::folder: fs::create_directories(path / "inside"); break;
        // Opening a FIFO for reading normally blocks until something opens it for writing, and
        // nothing here does, so a player that just opened the path would hang the test.
        case Damage::fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
        case Damage::not_ogg: {
            const std::string text = "RIFF....WAVEfmt a wave file, not Ogg";
            fixture::write_file(path, {text.begin(), text.end()});
            break;
        }
    }
}

class BadSound : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadSound, PlaysNothingLogsOnceAndIsSearchedAgain) {
    const BadCase c = GetParam();
    AudioGame a;
    game::obj_music_new& m = a.boot();
    damage(a.h.data() / "misc/sound/snd_broken.ogg", c.damage);
    eng::log::Capture capture;
    EXPECT_EQ(m.play_file_snd("snd_broken", {.loop = true}), no_sound);
    EXPECT_EQ(capture.count("snd_broken"), 1) << ::testing::PrintToString(capture.lines());
    EXPECT_FALSE(m.streams_sounds.contains("snd_broken"));
    EXPECT_TRUE(a.h.mixer().playing().empty());
    fs::remove_all(a.h.data() / "misc/sound/snd_broken.ogg");
    a.add("misc/sound/snd_broken.ogg", 1.0);
    EXPECT_NE(m.play_file_snd("snd_broken", {.loop = true}), no_sound);
    a.h.steps(2);
    EXPECT_TRUE(m._is_playing("snd_broken"));
}

INSTANTIATE_TEST_SUITE_P(SoundManager, BadSound,
                         ::testing::Values(BadCase{"missing", Damage::missing}, BadCase{"empty", Damage::empty},
                                           BadCase{"truncated", Damage::truncated}, BadCase{"not_ogg", Damage::not_ogg},
                                           BadCase{"folder", Damage::folder}, BadCase{"fifo", Damage::fifo}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
