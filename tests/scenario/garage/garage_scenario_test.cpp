// The garage played by scripts through the executable, headless: entered
// from the house screen by its room button, then played by touch. What was
// heard comes from the audio trace, what was seen from screenshots.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "engine/gfx/png.h"
#include "tests/scenario/support/pictures.h"
#include "tests/scenario/support/scenario.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using scenario::count;
using scenario::share_differing;
using testing_support::TempDir;

// Into the garage: the house screen's garage picture, then the zoom.
const std::string enter_garage = "wait 40\ntap obj_hamster_room_btn 3\nwait 90\nexpect room rm_hamster_garage\n";

// The garage's pieces by their numbers: the hatch high on the left (23), the
// drawer with the fishing rod on the right (14), the mower on the floor (28);
// the bat painted on the wall, where the hint hand shows it (item 0).
const std::string hatch = "tap obj_hamster_garage_environment 23\n";
const std::string rod_drawer = "tap obj_hamster_garage_environment 14\n";
const std::string mower = "tap obj_hamster_garage_environment 28\n", bat = "tap prompt_controller_garage 0\n";

std::vector<std::string> play(const std::string& script_body, const fs::path& dir) {
    const auto run = scenario::play(dir, enter_garage + script_body, {"--window", "1024x575", "--seed", "3"});
    EXPECT_EQ(run.exit_code, 0) << run.output;
    return scenario::sounds_started(run.trace);
}

std::map<std::string, eng::Image> pictures(const fs::path& dir, std::initializer_list<const char*> names) {
    std::map<std::string, eng::Image> seen;
    for (const char* name : names) {
        auto img = eng::gfx::read_png((dir / name).string());
        EXPECT_TRUE(img && img->width == 1024 && img->height == 575) << name;
        if (img) seen[name] = std::move(*img);
    }
    return seen;
}

TEST(GarageScenario, TapsDuringTheZoomInDoNothing) {
    TempDir dir;
    // The room's button, then taps on the hatch and on the bat on the wall while the camera still zooms in.
    const auto run = scenario::play(
        dir.path(), "wait 40\ntap obj_hamster_room_btn 3\nwait 4\n" + hatch + "wait 4\n" + bat + "wait 60\n",
        {"--window", "1024x575", "--seed", "3"});
    ASSERT_EQ(run.exit_code, 0) << run.output;
    const auto heard = scenario::sounds_started(run.trace);
    EXPECT_EQ(count(heard, "snd_garage_luke_close"), 0);
    EXPECT_EQ(count(heard, "snd_garage_bat"), 0);
    EXPECT_EQ(count(heard, "garage_welcome_2"), 1);
}

TEST(GarageScenario, TheHatchRattlesThreeTimesAndOpensOnTheFourthTap) {
    TempDir dir;
    const auto heard =
        play(hatch + "wait 10\n" + hatch + "wait 10\n" + hatch + "wait 10\n" + hatch + "wait 20\n", dir.path());
    EXPECT_EQ(count(heard, "snd_garage_luke_close"), 3);
    EXPECT_EQ(count(heard, "snd_garage_luke_open"), 1);
}

TEST(GarageScenario, TheRodFromItsDrawerWithItsSoundItsLineAndScreenshots) {
    TempDir dir;
    const fs::path shots = dir.path();
    auto shot = [&](const char* name) { return "screenshot " + (shots / name).string() + "\n"; };
    const auto heard = play(shot("closed.png") + rod_drawer + "wait 20\n" + shot("open.png") + rod_drawer +
                                "wait 40\n" + shot("fishing.png") + "wait 190\n" + shot("after.png"),
                            dir.path());
    const std::vector<std::string> expected{"snd_garage_drawer_open", "snd_garage_rod", "snd_garage_drawer_close",
                                            "garage_item_8"};
    std::size_t at = 0;
    for (const std::string& name : heard)
        if (at < expected.size() && name == expected[at]) ++at;
    EXPECT_EQ(at, expected.size()) << "heard in order up to " << at;
    EXPECT_EQ(count(heard, "garage_item_8"), 1);

    auto seen = pictures(shots, {"closed.png", "open.png", "fishing.png", "after.png"});
    ASSERT_EQ(seen.size(), 4u);
    // The drawer (878..982 x 268..312) opened and showed the rod.
    EXPECT_GT(share_differing(seen["closed.png"], seen["open.png"], 878, 268, 982, 312), 0.3);
    // The hamster fishes: its pond lies on the floor in front, right of it, clear of box 17 (702..790 x 452..514).
    EXPECT_GT(share_differing(seen["open.png"], seen["fishing.png"], 700, 530, 790, 560), 0.3);
    EXPECT_LT(share_differing(seen["open.png"], seen["fishing.png"], 702, 452, 790, 514), 0.02);
    // Afterwards the garage looks as it did before, the drawer shut.
    EXPECT_LT(share_differing(seen["closed.png"], seen["after.png"], 600, 0, 1024, 575), 0.02);
}

TEST(GarageScenario, TheMowerGoesToTheHamsterAndComesBack) {
    TempDir dir;
    const fs::path shots = dir.path();
    auto shot = [&](const char* name) { return "screenshot " + (shots / name).string() + "\n"; };
    // Back at rest as long as before the tap, so that it breathes in the same phase.
    const auto heard = play(
        shot("before.png") + mower + "wait 30\n" + shot("taken.png") + "wait 259\n" + shot("back.png"), dir.path());
    EXPECT_EQ(count(heard, "snd_garage_mower"), 1);
    EXPECT_EQ(count(heard, "garage_item_1"), 1);
    auto seen = pictures(shots, {"before.png", "taken.png", "back.png"});
    ASSERT_EQ(seen.size(), 3u);
    // The mower's place (880..980 x 390..450) is empty while the hamster mows, and it is there again
    // after, breathing a little as it waits.
    EXPECT_GT(share_differing(seen["before.png"], seen["taken.png"], 880, 390, 980, 450), 0.3);
    EXPECT_LT(share_differing(seen["before.png"], seen["back.png"], 880, 390, 980, 450), 0.1);
}

TEST(GarageScenario, AHintHandComesAfterSevenSecondsWithoutATouch) {
    TempDir dir;
    const fs::path dump = dir.path() / "dump.json";
    // The room begins a few steps after the tap; its 211th step brings the hand, which taps for 45 steps.
    const auto run = scenario::play(dir.path(), enter_garage + "wait 143\ndump " + dump.string() + "\n",
                                    {"--window", "1024x575", "--seed", "3"});
    ASSERT_EQ(run.exit_code, 0) << run.output;
    std::ifstream in(dump);
    const nlohmann::json state = nlohmann::json::parse(in);
    int hands = 0;
    for (const auto& inst : state["instances"])
        if (inst["object"] == "obj_gym_prompt") ++hands;
    EXPECT_EQ(hands, 1);
}

}  // namespace
