// The kitchen played by scripts through the executable, headless: entered
// from the house screen by its room button, then played by touch. What was
// heard comes from the audio trace.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/scenario/support/scenario.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// Into the kitchen: the house screen's kitchen picture, then the zoom.
const std::string enter_kitchen = "wait 40\ntap 369 369\nwait 90\nexpect room rm_hamster_kitchen\n";

// The sounds started, in order, by name.
std::vector<std::string> play(const std::string& script_body, const fs::path& dir) {
    const auto run = scenario::play(dir, enter_kitchen + script_body, {"--window", "1024x575", "--seed", "3"});
    EXPECT_EQ(run.exit_code, 0) << run.output;
    return scenario::sounds_started(run.trace);
}

int count(const std::vector<std::string>& v, const std::string& name) {
    return static_cast<int>(std::count(v.begin(), v.end(), name));
}

// Touch points: the window (slot 14), the flowerpot (19), the drawer with the
// burger (3) and the burger itself, the hamster's mouth.
TEST(KitchenScenario, TheWindowOpensOnTheThirdTap) {
    TempDir dir;
    const auto heard = play("tap 298 140\nwait 5\ntap 298 140\nwait 5\ntap 298 140\nwait 20\n", dir.path());
    EXPECT_EQ(count(heard, "snd_kitchen_shutters_open"), 1);
    EXPECT_EQ(count(heard, "hk_welcome_2"), 1);  // the lemon lies behind the shutters
}

TEST(KitchenScenario, ThePepperFallsAfterTheThirdShakeWithItsLine) {
    TempDir dir;
    const auto heard = play("tap 122 45\nwait 30\ntap 122 45\nwait 30\ntap 122 45\nwait 30\n", dir.path());
    // The headless executable's sounds run on the wall clock, faster than its
    // frames: a shake's sound may still be playing at the next shake, which then
    // starts no second one. The pepper's line tells that all three shakes counted.
    EXPECT_GE(count(heard, "snd_kitchen_leaves_open"), 1);
    EXPECT_EQ(count(heard, "hk_welcome_2"), 1);
}

TEST(KitchenScenario, AWholeMealWithItsScreenshots) {
    TempDir dir;
    const fs::path shots = dir.path();
    std::string script = "tap 362 359\nwait 36\nscreenshot " + (shots / "lies.png").string() +
                         "\ndown 0 359 361\nwait 2\nmove 0 450 380\nwait 2\nmove 0 562 397\nwait 2\n"
                         "screenshot " +
                         (shots / "held.png").string() + "\nup 0\nwait 40\nscreenshot " +
                         (shots / "eating.png").string() + "\nwait 150\nscreenshot " + (shots / "back.png").string() +
                         "\n";
    const auto heard = play(script, dir.path());
    const std::vector<std::string> expected{"snd_kitchen_drawer_open", "hk_welcome_2", "g9_burger",
                                            "hamster_eating_ham_0"};
    std::size_t at = 0;
    for (const std::string& name : heard)
        if (at < expected.size() && name == expected[at]) ++at;
    EXPECT_EQ(at, expected.size()) << "heard in order up to " << at;
    const int verdicts = count(heard, "g9_tasty") + count(heard, "g9_tasty_2") + count(heard, "g9_tasty_3");
    EXPECT_EQ(verdicts, 1);
    for (const char* shot : {"lies.png", "held.png", "eating.png", "back.png"})
        EXPECT_TRUE(fs::exists(shots / shot)) << shot;
}

}  // namespace
