// The kitchen played by scripts through the executable, headless: entered
// from the house screen by its room button, then played by touch. What was
// heard comes from the audio trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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

// Into the kitchen: the house screen's kitchen picture, then the zoom.
const std::string enter_kitchen = "wait 40\ntap obj_hamster_room_btn 1\nwait 90\nexpect room rm_hamster_kitchen\n";

// The sounds started, in order, by name.
std::vector<std::string> play(const std::string& script_body, const fs::path& dir) {
    const auto run = scenario::play(dir, enter_kitchen + script_body, {"--window", "1024x575", "--seed", "3"});
    EXPECT_EQ(run.exit_code, 0) << run.output;
    return scenario::sounds_started(run.trace);
}

// The kitchen's pieces by their numbers: the window (14), the flowerpot (19),
// a drawer (27), the drawer with the burger (3); the burger itself; the way to
// the hamster's mouth.
const std::string window = "tap obj_hamster_kitchen_environment 14\n";
const std::string flowerpot = "tap obj_hamster_kitchen_environment 19\n";
const std::string drawer = "tap obj_hamster_kitchen_environment 27\n";
const std::string burger_drawer = "tap obj_hamster_kitchen_environment 3\n";
const std::string burger_to_the_mouth =
    "down 0 obj_hamster_kitchen_drag_item 0\nwait 2\nmove 0 450 380\nwait 2\nmove 0 562 397\nwait 2\n";

TEST(KitchenScenario, TheWindowOpensOnTheThirdTap) {
    TempDir dir;
    const auto heard = play(window + "wait 5\n" + window + "wait 5\n" + window + "wait 20\n", dir.path());
    EXPECT_EQ(count(heard, "snd_kitchen_shutters_open"), 1);
    EXPECT_EQ(count(heard, "hk_welcome_2"), 1);  // the lemon lies behind the shutters
}

TEST(KitchenScenario, ThePepperFallsAfterTheThirdShakeWithItsLine) {
    TempDir dir;
    const auto heard = play(flowerpot + "wait 30\n" + flowerpot + "wait 30\n" + flowerpot + "wait 30\n", dir.path());
    EXPECT_EQ(count(heard, "snd_kitchen_leaves_open"), 3);
    EXPECT_EQ(count(heard, "hk_welcome_2"), 1);
}

// A headless run's sounds take the game's time, 30 steps a second however fast
// it steps: the drawer's half-second sound has ended when it opens again a
// second later.
TEST(KitchenScenario, ADrawerOpenedTwiceASecondApartSoundsTwice) {
    TempDir dir;
    const std::string floor = "tap 900 560\n";  // clear of every piece: the drawer closes
    const auto heard = play(drawer + "wait 13\n" + floor + "wait 13\n" + drawer + "wait 20\n", dir.path());
    EXPECT_EQ(count(heard, "snd_kitchen_drawer_open"), 2);
    EXPECT_EQ(count(heard, "snd_kitchen_drawer_close"), 1);
}

TEST(KitchenScenario, AWholeMealWithItsScreenshots) {
    TempDir dir;
    const fs::path shots = dir.path();
    auto shot = [&](const char* name) { return "screenshot " + (shots / name).string() + "\n"; };
    const std::string script = shot("closed.png") + burger_drawer + "wait 36\n" + shot("lies.png") +
                               burger_to_the_mouth + shot("held.png") + "up 0\nwait 40\n" + shot("eating.png") +
                               "wait 180\n" + shot("back.png");
    const auto heard = play(script, dir.path());
    const std::vector<std::string> expected{"snd_kitchen_drawer_open", "hk_welcome_2", "g9_burger",
                                            "hamster_eating_ham_0"};
    std::size_t at = 0;
    for (const std::string& name : heard)
        if (at < expected.size() && name == expected[at]) ++at;
    EXPECT_EQ(at, expected.size()) << "heard in order up to " << at;
    const int verdicts = count(heard, "g9_tasty") + count(heard, "g9_tasty_2") + count(heard, "g9_tasty_3");
    EXPECT_EQ(verdicts, 1);

    std::map<std::string, eng::Image> seen;
    for (const char* name : {"closed.png", "lies.png", "held.png", "eating.png", "back.png"}) {
        auto img = eng::gfx::read_png((shots / name).string());
        ASSERT_TRUE(img && img->width == 1024 && img->height == 575) << name;
        seen[name] = std::move(*img);
    }
    // The drawer (298..427 x 344..375 on the screen) has opened and shows the burger.
    EXPECT_GT(share_differing(seen["closed.png"], seen["lies.png"], 298, 344, 427, 375), 0.3);
    // Held at the hamster's mouth, the burger has left the drawer.
    EXPECT_GT(share_differing(seen["lies.png"], seen["held.png"], 542, 377, 582, 417), 0.3);
    EXPECT_GT(share_differing(seen["lies.png"], seen["held.png"], 344, 346, 374, 376), 0.3);
    // While the hamster eats the camera has closed in on it: the whole picture is another.
    EXPECT_GT(share_differing(seen["eating.png"], seen["back.png"], 0, 0, 1024, 575), 0.5);
    // Afterwards the kitchen is seen as before, away from the drawer and the hamster.
    EXPECT_LT(share_differing(seen["lies.png"], seen["back.png"], 620, 0, 1024, 300), 0.01);
}

// An artist's hamster in the data folder, in place of the generated one: the
// generated file with what the editor adds to such a rig, an IK constraint on a
// paw keyed by the meal, a skin-required transform constraint and bone, and a
// skin with a hat that only that skin has.
void write_artists_hamster(const fs::path& data) {
    const char* build = std::getenv("BURROW_BINARY_DIR");
    const fs::path generated = fs::path(build ? build : ".") / "assets/burrow_land/kitchen/hamster_eating.json";
    nlohmann::json rig = nlohmann::json::parse(std::ifstream(generated));
    rig["bones"].push_back({{"name", "reach_target"}, {"parent", "body"}, {"x", 240}, {"y", 90}});
    rig["bones"].push_back({{"name", "hat"}, {"parent", "head"}, {"y", 150}, {"skin", true}});
    rig["slots"].push_back({{"name", "hat"}, {"bone", "hat"}, {"attachment", "hat"}});
    rig["ik"] = nlohmann::json::array(
        {{{"name", "paw_reach"}, {"bones", {"paw_l"}}, {"target", "reach_target"}, {"mix", 0.5}}});
    rig["transform"] = nlohmann::json::array({{{"name", "ear_echo"},
                                               {"order", 1},
                                               {"skin", true},
                                               {"bones", {"ear_r"}},
                                               {"target", "ear_l"},
                                               {"mixX", 0},
                                               {"mixScaleX", 0},
                                               {"mixShearY", 0}}});
    rig["skins"].push_back(
        {{"name", "party"},
         {"bones", {"hat"}},
         {"transform", {"ear_echo"}},
         {"attachments", {{"hat", {{"hat", {{"path", "pupil_l"}, {"width", 28}, {"height", 28}}}}}}}});
    rig["animations"]["ham_0"]["ik"] = {{"paw_reach", {{{"mix", 0}}, {{"time", 1}, {"mix", 1}}}}};
    fs::create_directories(data / "burrow_land/kitchen");
    std::ofstream(data / "burrow_land/kitchen/hamster_eating.json") << rig.dump();
}

TEST(KitchenScenario, AnArtistsHamsterWithConstraintsAndSkinsEatsTheMeal) {
    TempDir dir;
    write_artists_hamster(dir.path() / "data");
    const std::string script = burger_drawer + "wait 36\n" + burger_to_the_mouth + "up 0\nwait 20\ndump " +
                               (dir.path() / "dump.json").string() + "\nwait 150\n";
    const auto run = scenario::play(dir.path(), enter_kitchen + script, {"--window", "1024x575", "--seed", "3"});
    ASSERT_EQ(run.exit_code, 0) << run.output;
    const std::string log = scenario::crash_log(run);
    EXPECT_EQ(log.find("sprite load error"), std::string::npos) << log;
    // The hamster is the file's own (a skeleton that failed would be the fake
    // one, with no animations) and plays its meal.
    const nlohmann::json dump = nlohmann::json::parse(std::ifstream(dir.path() / "dump.json"));
    bool eating = false;
    for (const nlohmann::json& instance : dump["instances"]) {
        if (instance.value("object", "") != "obj_hamster_kitchen_hamster") continue;
        EXPECT_EQ(instance.value("sprite", ""), "burrow_land/kitchen/hamster_eating.json");
        eating = instance.value("animation", "") == "ham_0" && instance["tracks"][0].value("frames", 0) == 120;  // 4 s
    }
    EXPECT_TRUE(eating) << dump.dump();
    const auto heard = scenario::sounds_started(run.trace);
    EXPECT_EQ(count(heard, "hamster_eating_ham_0"), 1);
    EXPECT_EQ(count(heard, "g9_tasty") + count(heard, "g9_tasty_2") + count(heard, "g9_tasty_3"), 1);
}

}  // namespace
