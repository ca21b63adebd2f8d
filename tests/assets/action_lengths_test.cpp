// The hamster's actions are as short as their words allow: the longest of the
// lines said with an action, in all twenty languages, ends at most a few
// frames before the action does. (The voice generators stop the build when a
// line outlasts its action; this is the other side: no child waits for a
// hamster that has nothing left to say.) An action longer by design (an
// exercise, which lasts past the camera's approach and is said with a single
// word) is left out.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "tests/assets/asset_folder.h"
#include "tests/assets/sound_measure.h"
#include "tests/support/temp_dir.h"
#include "tools/assetgen/voice/line_windows.h"
#include "tools/assetgen/voice/voice_lines.h"

namespace asset_check {
namespace {

namespace fs = std::filesystem;
using assetgen::voice::LineWindow;

constexpr double kSlackSeconds = 0.15;

double seconds_of(const fs::path& file) {
    std::string error;
    const auto sound = decode_sound(file.string(), error);
    EXPECT_TRUE(sound) << file << ": " << error;
    return sound ? sound->seconds() : 0;
}

TEST(ActionLengths, EachActionEndsSoonAfterItsLongestLineInAnyLanguage) {
    // The longest each line lasts, and the language that says it so.
    std::map<std::string, std::pair<double, std::string>> longest;
    auto heard = [&](const std::string& line, double seconds, const std::string& code) {
        auto& [most, by] = longest[line];
        if (seconds > most) most = seconds, by = code;
    };
    for (const LineWindow& w : assetgen::voice::line_windows())
        if (!w.longer_by_design) heard(w.line, seconds_of(asset_path("sound/" + w.line + ".ogg")), "en");
    for (const std::string& code : assetgen::voice::languages()) {
        if (code == "en") continue;
        testing_support::TempDir pack;
        ASSERT_NO_FATAL_FAILURE(unpack_voice_pack(code, pack.path()));
        for (const LineWindow& w : assetgen::voice::line_windows())
            if (!w.longer_by_design) heard(w.line, seconds_of(pack.path() / (w.line + ".ogg")), code);
    }

    // An action's lines (a meal's verdicts) end when its longest one does.
    using Action = std::tuple<std::string, double, double>;  // name, from, length
    std::map<Action, std::pair<double, std::string>> needs;  // the end of its longest line, and that line
    for (const LineWindow& w : assetgen::voice::line_windows()) {
        if (w.longer_by_design) continue;
        auto& [end, line] = needs[{w.action, w.from, w.action_seconds}];
        if (w.from + longest[w.line].first > end) end = w.from + longest[w.line].first, line = w.line;
    }
    for (const auto& [action, need] : needs) {
        const auto& [name, from, length] = action;
        EXPECT_LE(length, need.first + kSlackSeconds)
            << name << " (its line from " << from << " s on) lasts " << length << " s, but its longest line, \""
            << need.second << "\" in " << longest[need.second].second << ", is over " << need.first << " s into it";
    }
}

}  // namespace
}  // namespace asset_check
