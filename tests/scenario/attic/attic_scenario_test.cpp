// The attic played by scripts through the executable, headless: entered from
// the house screen by its room picture, then played by touch. What was heard
// comes from the audio trace, what the pieces do from dumps, what a child
// sees from screenshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/gfx/png.h"
#include "game/rooms/attic/attic_layout.h"
#include "tests/scenario/support/scenario.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
namespace attic = game::attic;
using testing_support::TempDir;

// Into the attic: the house screen's attic picture, then the zoom.
const std::string enter_attic = "wait 40\ntap obj_hamster_room_btn 0\nwait 90\nexpect room rm_hamster_attic\n";

// Touch points, where the hint hand shows an old machine: the fan in the wall
// cabinet (piece 8), the blender in the nest (1), the gramophone in box 5 (in
// its lift rectangle), the cuckoo clock's face, the mousetrap, the inkwell in
// the front drawer, the alarm clock in box 3, the camera in box 4.
constexpr const char* kCabinet = "prompt_controller 3";
constexpr const char* kNest = "prompt_controller 5";
constexpr const char* kBox5 = "prompt_controller 4";
constexpr const char* kClock = "prompt_controller 2";
constexpr const char* kMousetrap = "prompt_controller 10";
constexpr const char* kInkwell = "prompt_controller 6";
constexpr const char* kBox3 = "prompt_controller 16";
constexpr const char* kBox4 = "prompt_controller 1";

struct Played {
    std::vector<std::string> heard;
    fs::path dir;
};

Played play(const std::string& script_body, const fs::path& dir) {
    const auto run = scenario::play(dir, enter_attic + script_body, {"--window", "1024x575", "--seed", "5"});
    EXPECT_EQ(run.exit_code, 0) << run.output;
    return {scenario::sounds_started(run.trace), dir};
}

int count(const std::vector<std::string>& v, const std::string& name) {
    return static_cast<int>(std::count(v.begin(), v.end(), name));
}

std::string dump(const fs::path& dir, const char* name) { return "dump " + (dir / name).string() + "\n"; }

// The animation of the attic's piece `index` (or the hamster, index 0) in a dump.
std::string animation_in(const fs::path& file, int index) {
    std::ifstream in(file);
    const nlohmann::json d = nlohmann::json::parse(in);
    for (const auto& inst : d["instances"]) {
        const std::string type = inst["object"];
        if (index == 0 && type == "obj_hamster_attic_hamster") return inst["animation"];
        if (type == "obj_hamster_attic_environment" && inst["fields"]["index"] == index) return inst["animation"];
    }
    return "";
}

TEST(AtticScenario, ACabinetOpensOnTheReleaseOfTheTouchNotOnThePress) {
    TempDir dir;
    const Played p = play(std::string("down 0 ") + kCabinet + "\nwait 10\n" + dump(dir.path(), "held.json") +
                              "up 0\nwait 2\n" + dump(dir.path(), "let_go.json"),
                          dir.path());
    EXPECT_EQ(animation_in(dir.path() / "held.json", 8), "close_idle");
    EXPECT_EQ(animation_in(dir.path() / "let_go.json", 8), "open");
    EXPECT_EQ(count(p.heard, "snd_attic_closet_open"), 1);
}

TEST(AtticScenario, TheNestOpensOnTheThirdTapAndIsSilentBefore) {
    TempDir dir;
    const std::string tap = std::string("tap ") + kNest + "\nwait 5\n";
    const Played p = play(tap + tap + dump(dir.path(), "two.json") + tap + "wait 20\n", dir.path());
    EXPECT_EQ(animation_in(dir.path() / "two.json", 1), "close_idle");
    EXPECT_EQ(count(p.heard, "snd_attic_nest"), 1);
}

TEST(AtticScenario, ABoxCarriedOntoTheHamsterIsRefused) {
    TempDir dir;
    play(std::string("down 0 ") + kBox5 + "\nwait 2\nmove 0 450 330\nwait 2\nmove 0 512 340\nwait 3\n" +
             dump(dir.path(), "refused.json") + "up 0\nwait 60\n" + dump(dir.path(), "after.json"),
         dir.path());
    EXPECT_EQ(animation_in(dir.path() / "refused.json", 0), "wrong");
    EXPECT_EQ(animation_in(dir.path() / "after.json", 5), "close_idle");
    EXPECT_NE(animation_in(dir.path() / "after.json", 0), "wrong");
}

TEST(AtticScenario, TheClockAndTheMousetrapOnItsThirdPress) {
    TempDir dir;
    const std::string trap = std::string("tap ") + kMousetrap + "\nwait 3\n";
    const Played p = play(
        std::string("tap ") + kClock + "\nwait 155\n" + trap + trap + dump(dir.path(), "two.json") + trap + "wait 10\n",
        dir.path());
    EXPECT_EQ(count(p.heard, "item_3"), 1);
    EXPECT_EQ(count(p.heard, "snd_attic_cuckoo_clock"), 1);
    EXPECT_EQ(animation_in(dir.path() / "two.json", 0).rfind("idle_", 0), 0u);
    EXPECT_EQ(count(p.heard, "snd_attic_mousetrap"), 1);
    EXPECT_EQ(count(p.heard, "item_10"), 1);
}

// A voice line is a file of the top "sound/" folder of the assets or of a
// voice pack's "sound/<code>/", never of a room's or the effects' folders.
bool is_voice_line(const fs::path& file) {
    const fs::path folder = file.parent_path();
    if (file.string().find("/burrow_land/") != std::string::npos) return false;
    return folder.filename() == "sound" || folder.parent_path().filename() == "sound";
}

struct Said {
    std::string line;
    std::int64_t from, to;  // steps: started, and ended or stopped
};

// Every voice line of a trace with the steps it was heard in.
std::vector<Said> voice_lines_said(const fs::path& trace) {
    std::vector<Said> said;
    std::map<int, std::size_t> playing;  // by the play's id
    for (const nlohmann::json& ev : scenario::json_lines(trace)) {
        const std::string what = ev.value("ev", "");
        if (what == "play" && is_voice_line(ev.value("file", ""))) {
            playing[ev["id"]] = said.size();
            said.push_back({ev["name"], ev["t"], -1});
        } else if ((what == "end" || what == "stop") && playing.count(ev["id"])) {
            said[playing[ev["id"]]].to = ev["t"];
        }
    }
    return said;
}

// The hamster says one thing at a time, through three old machines and the
// lines that come with them: the inkwell's at frame 190 of a long action, then
// the alarm clock's and the inspiration after it, then the camera's.
TEST(AtticScenario, NoTwoVoiceLinesAreHeardAtOnce) {
    TempDir dir;
    // A tap on a box's lift rectangle lifts it and puts it back; the next one opens the box.
    auto take = [](const char* at, const char* on_the_way) {
        return std::string("tap ") + at + "\nwait 3\ntap " + at + "\nwait 20\ndown 0 " + at + "\nwait 2\nmove 0 " +
               on_the_way + "\nwait 2\nmove 0 512 330\nwait 2\nup 0\n";
    };
    const std::string inkwell = std::string("tap ") + kInkwell + "\nwait 20\ndown 0 " + kInkwell +
                                "\nwait 2\nmove 0 600 350\nwait 2\nmove 0 512 330\nwait 2\nup 0\nwait 391\n";
    const auto run = scenario::play(
        dir.path(),
        enter_attic + inkwell + take(kBox3, "600 200") + "wait 215\n" + take(kBox4, "300 380") + "wait 193\n",
        {"--window", "1024x575", "--seed", "5"});
    ASSERT_EQ(run.exit_code, 0) << run.output;
    const std::vector<Said> said = voice_lines_said(run.trace);
    std::vector<std::string> lines;
    for (const Said& s : said) lines.push_back(s.line);
    for (const char* line : {"item_6", "item_16", attic::inspiration_after_actions, "item_2"})
        EXPECT_EQ(count(lines, line), 1) << line;
    for (std::size_t i = 0; i < said.size(); ++i) {
        EXPECT_GE(said[i].to, 0) << said[i].line << " never ended";
        for (std::size_t j = i + 1; j < said.size(); ++j)
            EXPECT_LE(said[i].to, said[j].from) << said[j].line << " started over " << said[i].line;
    }
}

// The share of pixels in [x0, x1) x [y0, y1) whose colour differs by more than a few levels.
double share_differing(const eng::Image& a, const eng::Image& b, int x0, int y0, int x1, int y1) {
    int differing = 0, all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++all) {
            const std::size_t i = static_cast<std::size_t>((y * a.width + x) * 4);
            for (std::size_t c = 0; c < 3; ++c)
                if (std::abs(a.rgba[i + c] - b.rgba[i + c]) > 6) {
                    ++differing;
                    break;
                }
        }
    return all ? double(differing) / all : 0;
}

TEST(AtticScenario, TheFanCarriedOutOfTheCabinetToTheHamsterWithItsScreenshots) {
    TempDir dir;
    const fs::path shots = dir.path();
    auto shot = [&](const char* name) { return "screenshot " + (shots / name).string() + "\n"; };
    const std::string script = shot("closed.png") + "tap " + kCabinet + "\nwait 25\n" + shot("open.png") + "down 0 " +
                               kCabinet + "\nwait 2\nmove 0 700 420\nwait 2\n" + shot("held.png") +
                               "move 0 520 330\nwait 3\nup 0\nwait 30\n" + shot("acting.png");
    const Played p = play(script, dir.path());
    const std::vector<std::string> expected{"snd_attic_closet_open", "item_4", "snd_attic_fan"};
    std::size_t at = 0;
    for (const std::string& name : p.heard)
        if (at < expected.size() && name == expected[at]) ++at;
    EXPECT_EQ(at, expected.size()) << "heard in order up to " << at;
    EXPECT_EQ(count(p.heard, "snd_attic_closet_close"), 0);  // it closes silently when the hamster takes the fan

    std::map<std::string, eng::Image> seen;
    for (const char* name : {"closed.png", "open.png", "held.png", "acting.png"}) {
        auto img = eng::gfx::read_png((shots / name).string());
        ASSERT_TRUE(img && img->width == 1024 && img->height == 575) << name;
        seen[name] = std::move(*img);
    }
    // The cabinet (584..652 x 205..350) has opened and shows the fan.
    EXPECT_GT(share_differing(seen["closed.png"], seen["open.png"], 590, 252, 646, 314), 0.3);
    // Carried, the fan has left the cabinet and follows the finger.
    EXPECT_GT(share_differing(seen["open.png"], seen["held.png"], 600, 262, 636, 304), 0.3);
    EXPECT_GT(share_differing(seen["open.png"], seen["held.png"], 680, 400, 720, 440), 0.3);
    // Away from the cabinet and the hamster the attic is the same picture all along.
    EXPECT_LT(share_differing(seen["closed.png"], seen["acting.png"], 0, 0, 300, 575), 0.01);
}

}  // namespace
