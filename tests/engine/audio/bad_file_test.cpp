// Sounds that cannot be played: no sound, one debug line naming the sound, and
// nothing stuck, so that a later play of a repaired file works.
#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "tests/engine/audio/mix_helpers.h"
#include "tests/engine/audio/ogg_fixture.h"

namespace eng::audio {
namespace {

using fixture::sine;

// A mono tone of 0.3 s. The cut files are made from its first bytes, and the repaired file is the
// whole of it.
const std::vector<unsigned char> kGoodSound = fixture::encode_ogg(sine(0.3, 44100, 1, 441, 0.5f), 1, 44100);

enum class Damage { missing, empty, header_cut, audio_cut, not_ogg, directory };

struct BadFile {
    const char* label;
    Damage damage;
};

// Puts the chosen damage at a path where nothing exists yet, which is why a missing file needs no
// action.
void damage_file(const std::filesystem::path& path, Damage damage) {
    switch (damage) {
        case Damage::missing: break;
        case Damage::empty: fixture::write_file(path, {}); break;
        case Damage::header_cut:
            // The first 200 bytes end inside the Vorbis headers, so the decoder never gets a
            // complete set of them.
            fixture::write_file(path, std::vector<unsigned char>(kGoodSound.begin(), kGoodSound.begin() + 200));
            break;
        case Damage::audio_cut: {
            // Up to its last page, which holds all of this short sound's audio.
            const std::string_view bytes(reinterpret_cast<const char*>(kGoodSound.data()), kGoodSound.size());
            // Every Ogg page begins with "OggS", so the last match is where the last page starts.
            // Cutting there leaves whole pages with complete headers but no audio, unlike the
            // header cut.
            const auto last_page = static_cast<std::ptrdiff_t>(bytes.rfind("OggS"));
            fixture::write_file(path, std::vector<unsigned char>(kGoodSound.begin(), kGoodSound.begin() + last_page));
            break;
        }
        case Damage::not_ogg: {
            const std::string text = "this is a text file, not a sound";
            fixture::write_file(path, std::vector<unsigned char>(text.begin(), text.end()));
            break;
        }
        case Damage::directory: std::filesystem::create_directory(path); break;
    }
}

struct Case {
    BadFile file;
    Backend backend;
};

class BadFileTest : public ::testing::TestWithParam<Case> {};

TEST_P(BadFileTest, NoSoundOneDebugLineAndTheNextOpenSearchesAgain) {
    const Case c = GetParam();
    eng::log::set_quiet(true);
    fixture::TempDir dir;
    Mixer mixer{MixerOptions{.backend = c.backend}};
    const auto path = dir.path() / "snd_broken.ogg";
    damage_file(path, c.file.damage);
    {
        eng::log::Capture capture;
        EXPECT_EQ(mixer.open_stream(path.string()), no_sound);
        EXPECT_EQ(capture.lines().size(), 1U);
        EXPECT_EQ(capture.count("snd_broken"), 1);
    }
    EXPECT_TRUE(mixer.playing().empty());

    std::filesystem::remove_all(path);
    fixture::write_file(path, kGoodSound);
    const StreamId stream = mixer.open_stream(path.string());
    ASSERT_NE(stream, no_sound);
    const PlayId play = mixer.play(stream, 10, false);
    EXPECT_TRUE(mixer.is_playing(play));
    if (c.backend == Backend::manual) {
        EXPECT_GT(fixture::sounding_frames(fixture::mix_until_ended(mixer, play)), 0);
    } else {
        mixer.advance_steps(9);
    }
    EXPECT_FALSE(mixer.is_playing(play));
    eng::log::set_quiet(false);
}

const BadFile kBadFiles[] = {
    {"missing", Damage::missing},     {"empty", Damage::empty},     {"header_cut", Damage::header_cut},
    {"audio_cut", Damage::audio_cut}, {"not_ogg", Damage::not_ogg}, {"directory", Damage::directory},
};

// Pairs each kind of damage with both backends: six times two gives twelve cases.
std::vector<Case> all_cases() {
    std::vector<Case> cases;
    for (const BadFile& file : kBadFiles) {
        for (const Backend backend : {Backend::manual, Backend::test}) cases.push_back(Case{file, backend});
    }
    return cases;
}

// The suffix keeps the names of the two cases for one file apart, such as "empty_mixed" and
// "empty_timeline", as test names must be unique.
INSTANTIATE_TEST_SUITE_P(Files, BadFileTest, ::testing::ValuesIn(all_cases()), [](const auto& info) {
    return std::string(info.param.file.label) + (info.param.backend == Backend::manual ? "_mixed" : "_timeline");
});

// A built-in sound is read into memory: an empty one has no bytes at all.
TEST(DamagedAudioTest, AnEmptyOrCutBuiltInSoundIsNoSoundWithOneLine) {
    eng::log::set_quiet(true);
    Mixer mixer{MixerOptions{.backend = Backend::manual}};
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{200}}) {
        eng::log::Capture capture;
        const std::vector<unsigned char> bytes(kGoodSound.begin(), kGoodSound.begin() + static_cast<long>(size));
        EXPECT_EQ(mixer.open_memory("snd_cut", bytes), no_sound) << size;
        EXPECT_EQ(capture.count("snd_cut"), 1) << size;
    }
    eng::log::set_quiet(false);
}

TEST(DamagedAudioTest, SoundCutShortPlaysWhatItHasAndEnds) {
    fixture::TempDir dir;
    Mixer mixer{MixerOptions{.backend = Backend::manual}};
    // Cut well past its headers (a sine compresses to little more than them).
    const auto whole = fixture::encode_ogg(sine(4.0, 44100, 1, 441, 0.5f), 1, 44100);
    const auto path = dir.path() / "cut.ogg";
    fixture::write_file(path, std::vector<unsigned char>(whole.begin(), whole.begin() + whole.size() * 9 / 10));
    const StreamId stream = mixer.open_stream(path.string());
    ASSERT_NE(stream, no_sound);
    EXPECT_GT(mixer.length_seconds(stream), 0.5);
    EXPECT_LT(mixer.length_seconds(stream), 3.5);
    for (const bool loop : {false, true}) {
        const PlayId play = mixer.play(stream, 10, loop);
        if (loop) {
            EXPECT_FALSE(fixture::mix_buffered(mixer, play, 1.0).empty());
            EXPECT_TRUE(mixer.is_playing(play));
            mixer.stop(play);
        } else {
            EXPECT_GT(fixture::sounding_frames(fixture::mix_until_ended(mixer, play)), 0);
        }
        EXPECT_FALSE(mixer.is_playing(play));
    }
}

TEST(DamagedAudioTest, FileGoneBeforeItsPlayEndsTheInstanceWithOneLine) {
    eng::log::set_quiet(true);
    fixture::TempDir dir;
    Mixer mixer{MixerOptions{.backend = Backend::manual}};
    const auto path = dir.path() / "snd_gone.ogg";
    fixture::write_file(path, kGoodSound);
    const StreamId stream = mixer.open_stream(path.string());
    ASSERT_NE(stream, no_sound);
    std::filesystem::remove(path);
    eng::log::Capture capture;
    const PlayId play = mixer.play(stream, 10, true);
    EXPECT_TRUE(fixture::wait_for([&] { return !mixer.is_playing(play); }));
    EXPECT_EQ(capture.count("snd_gone"), 1);
    mixer.advance_steps(1);
    EXPECT_TRUE(mixer.playing().empty());
    eng::log::set_quiet(false);
}

}  // namespace
}  // namespace eng::audio
