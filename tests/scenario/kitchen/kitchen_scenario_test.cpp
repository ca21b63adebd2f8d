// The kitchen played by scripts through the executable, headless: entered
// from the house screen by its room button, then played by touch. What was
// heard comes from the audio trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/gfx/png.h"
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
    EXPECT_EQ(count(heard, "snd_kitchen_leaves_open"), 3);
    EXPECT_EQ(count(heard, "hk_welcome_2"), 1);
}

// A headless run's sounds take the game's time, 30 steps a second however fast
// it steps: the drawer's half-second sound has ended when it opens again a
// second later.
TEST(KitchenScenario, ADrawerOpenedTwiceASecondApartSoundsTwice) {
    TempDir dir;
    const auto heard = play("tap 362 311\nwait 13\ntap 900 560\nwait 13\ntap 362 311\nwait 20\n", dir.path());
    EXPECT_EQ(count(heard, "snd_kitchen_drawer_open"), 2);
    EXPECT_EQ(count(heard, "snd_kitchen_drawer_close"), 1);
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

TEST(KitchenScenario, AWholeMealWithItsScreenshots) {
    TempDir dir;
    const fs::path shots = dir.path();
    auto shot = [&](const char* name) { return "screenshot " + (shots / name).string() + "\n"; };
    const std::string script = shot("closed.png") + "tap 362 359\nwait 36\n" + shot("lies.png") +
                               "down 0 359 361\nwait 2\nmove 0 450 380\nwait 2\nmove 0 562 397\nwait 2\n" +
                               shot("held.png") + "up 0\nwait 40\n" + shot("eating.png") + "wait 150\n" +
                               shot("back.png");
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

}  // namespace
