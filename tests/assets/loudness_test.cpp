// Every sound the game plays, in the asset folder and in each voice pack, is
// levelled: the hamster's voice at one loudness, the effects and the music
// loops a little under it, and no true peak above the ceiling, so that no
// sound startles a child wearing headphones and none gets lost.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "tests/assets/asset_folder.h"
#include "tests/assets/asset_tables.h"
#include "tests/assets/sound_measure.h"
#include "tests/support/temp_dir.h"
#include "tools/assetgen/loudness/loudness.h"

namespace asset_check {
namespace {

namespace fs = std::filesystem;
using namespace assetgen::loudness;

// Every Ogg file below `folder`, by its path relative to it.
std::vector<std::string> ogg_files(const fs::path& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file() && e.path().extension() == ".ogg")
            out.push_back(fs::relative(e.path(), folder).generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

// The files of `folder` measured against the target their path gives them.
void expect_levelled(const fs::path& folder, const std::function<double(const std::string&)>& target_of) {
    const std::vector<std::string> files = ogg_files(folder);
    ASSERT_FALSE(files.empty()) << folder;
    for (const std::string& rel : files) {
        std::string error;
        const auto sound = decode_sound((folder / rel).string(), error);
        if (!sound) {
            ADD_FAILURE() << rel << ": " << error;
            continue;
        }
        const Loudness l = measure(sound->samples, sound->rate);
        const double target = target_of(rel);
        EXPECT_NEAR(l.lufs, target, kToleranceLu) << rel << " is " << l.lufs << " LUFS";
        EXPECT_LE(l.true_peak_dbtp, kCeilingDbtp) << rel;
    }
}

TEST(Loudness, EverySoundOfTheAssetFolderIsAtTheLoudnessOfItsKind) {
    std::set<std::string> loops;
    for (const Sound& s : all_sounds())
        if (s.playback == Playback::loop) loops.insert(s.path);
    expect_levelled(asset_path(""), [&](const std::string& rel) {
        if (rel.starts_with("sound/")) return kVoiceLufs;  // the English voice lines
        return loops.count(rel) ? kLoopLufs : kEffectLufs;
    });
}

class PackLoudness : public ::testing::TestWithParam<std::string> {};

TEST_P(PackLoudness, EveryLineOfThePackIsAtTheVoicesLoudness) {
    testing_support::TempDir staging;
    ASSERT_NO_FATAL_FAILURE(unpack_voice_pack(GetParam(), staging.path()));
    expect_levelled(staging.path(), [](const std::string&) { return kVoiceLufs; });
}

INSTANTIATE_TEST_SUITE_P(Packs, PackLoudness,
                         ::testing::Values("ru", "ar", "de", "es", "fa", "fr", "he", "id", "it", "ko", "nl", "pl", "pt",
                                           "ro", "th", "tr", "uk", "vi", "zh"));

// The measure itself, on tones of known loudness: a full-scale sine of
// 997 Hz in one channel is -3.01 LUFS, and its true peak 0 dBTP.
std::vector<float> sine(double seconds, double amplitude, int rate = 48000) {
    std::vector<float> out(std::size_t(seconds * rate));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = float(amplitude * std::sin(2 * M_PI * 997 * double(i) / rate));
    return out;
}

TEST(LoudnessMeasure, ASineReadsItsKnownLoudnessAndPeak) {
    const Loudness full = measure(sine(2, 1.0), 48000);
    EXPECT_NEAR(full.lufs, -3.01, 0.05);
    EXPECT_NEAR(full.true_peak_dbtp, 0.0, 0.1);
    const Loudness quieter = measure(sine(2, 0.1), 48000);
    EXPECT_NEAR(quieter.lufs, -23.01, 0.05);
    EXPECT_NEAR(lufs(sine(2, 0.1), 48000), -23.01, 0.05);
}

TEST(LoudnessMeasure, AShortSoundIsMeasuredOverItsOwnLength) {
    EXPECT_NEAR(measure(sine(0.1, 0.1), 48000).lufs, -23.01, 0.2);
    std::vector<float> tap = sine(0.1, 0.1);
    tap.resize(tap.size() * 2, 0.0f);  // the same tap followed by as much silence is half as loud
    EXPECT_NEAR(measure(tap, 48000).lufs, -26.0, 0.3);
    EXPECT_FALSE(std::isfinite(measure(std::vector<float>(4800, 0.0f), 48000).lufs));
}

}  // namespace
}  // namespace asset_check
