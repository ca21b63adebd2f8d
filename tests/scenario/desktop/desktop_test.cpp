// The desktop application as a family uses it: the game waits in the
// background, the window opens as it was left and goes full screen, a start
// without a display says so, the command line explains itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/gfx/png.h"
#include "tests/scenario/desktop/virtual_display.h"
#include "tests/scenario/support/scenario.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

std::string assets() { return (fs::path(std::getenv("BURROW_BINARY_DIR")) / "assets").string(); }

nlohmann::json read_json(const fs::path& file) { return nlohmann::json::parse(std::ifstream(file)); }

std::pair<int, int> picture_size(const fs::path& png) {
    const auto img = eng::gfx::read_png(png.string());
    return img ? std::pair{img->width, img->height} : std::pair{0, 0};
}

TEST(Desktop, InTheBackgroundTheGameNeitherStepsNorSoundsAndResumesWhereItWas) {
    TempDir dir;
    const auto run = scenario::play(dir.path(), "wait 40\ndump " + (dir / "before.json").string() +
                                                    "\nbackground 60\ndump " + (dir / "after.json").string() +
                                                    "\nwait 3\ndump " + (dir / "later.json").string() + "\n");
    ASSERT_EQ(run.exit_code, 0) << run.output;
    const int before = read_json(dir / "before.json")["step"];
    EXPECT_EQ(read_json(dir / "after.json")["step"], before);
    EXPECT_EQ(read_json(dir / "later.json")["step"], before + 3);
    std::vector<std::string> events;
    for (const auto& line : scenario::json_lines(run.trace))
        if (line.value("by", "") == "background") events.push_back(line["ev"]);
    EXPECT_EQ(events, (std::vector<std::string>{"pause", "resume"}));
}

TEST(Desktop, WithoutADisplayItSaysSoAndStops) {
    TempDir dir;
    const auto run = scenario::run_game(dir.path(), {"--assets", assets(), "--data-dir", (dir / "data").string()},
                                        {"DISPLAY", "WAYLAND_DISPLAY"});
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.output, "no display: run it on a desktop, or add --headless to play without a window\n");
}

TEST(Desktop, HelpGivesEveryDefaultAndWhereTheFilesAre) {
    TempDir dir;
    const auto run = scenario::run_game(dir.path(), {"--help"}, {"XDG_DATA_HOME=/families/data"});
    EXPECT_EQ(run.exit_code, 0);
    for (const char* text :
         {"--fullscreen", "--log-level", "default info", "else 1280x720", "default: play until closed",
          "default: a new one each run", "packs", "/families/data/burrowland/setting.json",
          "/families/data/burrowland/sound/<language>/", "/families/data/burrowland/crash.log", "assets "})
        EXPECT_NE(run.output.find(text), std::string::npos) << text << "\n" << run.output;
}

// A real window on a virtual display: its size and full screen kept between
// runs, F11, and a log with nothing but the game's own lines.
TEST(Desktop, TheWindowOpensAsItWasLeftAndGoesFullScreen) {
    scenario::VirtualDisplay display(1024, 768);
    if (!display.running()) GTEST_SKIP() << "no Xvfb";
    TempDir dir;
    const std::string data = (dir / "data").string();
    // The system's GL and D-Bus libraries keep some memory to the end of a windowed run.
    const scenario::EnvChanges env{"DISPLAY=" + display.name(), "WAYLAND_DISPLAY",
                                   "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"};
    auto play = [&](const std::string& script, std::vector<std::string> args) {
        std::ofstream(dir / "s.txt") << script;
        args.insert(args.end(), {"--assets", assets(), "--data-dir", data, "--script", (dir / "s.txt").string()});
        return scenario::run_game(dir.path(), args, env);
    };
    auto clean = [](const scenario::Run& r) {
        return r.output.empty() || r.output == "no audio device: playing silently\n";
    };

    const auto first = play("wait 3\n", {"--window", "700x500"});
    ASSERT_EQ(first.exit_code, 0) << "on " << display.name() << ": " << first.output;
    EXPECT_TRUE(clean(first)) << first.output;

    const auto second = play("wait 60\nscreenshot " + (dir / "window.png").string() +
                                 "\nkey f11\nwait 30\nscreenshot " + (dir / "full.png").string() + "\n",
                             {});
    ASSERT_EQ(second.exit_code, 0) << second.output;
    EXPECT_TRUE(clean(second)) << second.output;
    EXPECT_EQ(picture_size(dir / "window.png"), std::pair(700, 500));
    EXPECT_EQ(picture_size(dir / "full.png"), std::pair(1024, 768));
    // Full screen shows the same picture as large as the screen takes it
    // whole (1024 / 700 times, 731 pixels high), centred on black margins
    // above and below, until the next room fits its view to the new shape.
    const auto window = eng::gfx::read_png((dir / "window.png").string());
    const auto full = eng::gfx::read_png((dir / "full.png").string());
    ASSERT_TRUE(window && full);
    // Scaled, the pictures differ pixel by pixel at every sharp edge: each
    // square of 10 x 10 pixels of the window has the mean colour of the square
    // of the full screen it is shown in (but for the few that moved meanwhile).
    const double scale = 1024.0 / 700;
    const auto mean = [](const eng::Image& image, int x0, int y0, int x1, int y1, int c) {
        long sum = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) sum += image.rgba[static_cast<std::size_t>((y * image.width + x) * 4 + c)];
        return static_cast<double>(sum) / ((x1 - x0) * (y1 - y0));
    };
    int differing = 0;
    for (int y = 0; y < 500; y += 10)
        for (int x = 0; x < 700; x += 10) {
            const auto to_full = [&](int v) { return static_cast<int>(std::lround(v * scale)); };
            for (int c = 0; c < 3; ++c) {
                const double a = mean(*window, x, y, x + 10, y + 10, c);
                const double b = mean(*full, to_full(x), 18 + to_full(y), to_full(x + 10), 18 + to_full(y + 10), c);
                if (std::abs(a - b) > 8) {
                    ++differing;
                    break;
                }
            }
        }
    EXPECT_LT(differing, 50) << "of " << 50 * 70;
    EXPECT_EQ(full->rgba[0] + full->rgba[1] + full->rgba[2], 0);  // a black margin

    // Full screen was left on: the next start is full screen too.
    const auto third = play("wait 3\nscreenshot " + (dir / "again.png").string() + "\n", {});
    ASSERT_EQ(third.exit_code, 0) << third.output;
    EXPECT_EQ(picture_size(dir / "again.png"), std::pair(1024, 768));
}

}  // namespace
