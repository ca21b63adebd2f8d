// The game in a real window of 1920 x 1080 on a virtual X display, as on a
// family computer without a working graphics driver: the CPU time of the
// whole process over ten seconds of the idle house screen, of the kitchen
// with the hamster idling and of a meal; and over a minute in the kitchen,
// the steps a second and the longest gap between two frames drawn. The script
// marks the time measured with a dump at each end.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "bench/support/goal.h"
#include "tests/scenario/desktop/virtual_display.h"
#include "tests/scenario/support/scenario.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;

constexpr const char* kToTheHouse = "until room rm_menu 3000\nwait 60\n";
constexpr const char* kIntoTheKitchen = "tap 369 369\nuntil room rm_hamster_kitchen 100\nwait 150\n";
// The drawer with the burger, and the burger carried to the hamster's mouth.
constexpr const char* kAMeal =
    "tap 362 359\nwait 36\ndown 0 359 361\nwait 2\nmove 0 450 380\nwait 2\nmove 0 562 397\nwait 2\nup 0\n";

// CPU seconds of the whole process so far (every thread, user and system).
double cpu_seconds(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The fields after the command's name, which ends with the last ')': utime and stime are the 12th and 13th.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 1; i <= 13 && fields >> field; ++i)
        if (i >= 12) ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Measured {
    bool ok = false;
    double cpu_share = 0;         // of a core, between the two dumps
    double steps_per_second = 0;  // of the game, between them
    nlohmann::json report;        // --frame-report, in builds that have it
};

bool has_frame_report() {
    testing_support::TempDir dir;
    const scenario::Run help = scenario::run_game(dir.path(), {"--help"});
    return help.output.find("--frame-report") != std::string::npos;
}

// Plays `before`, then `measured` between two dumps, in a window.
Measured play_in_a_window(const std::string& before, const std::string& measured) {
    Measured m;
    scenario::VirtualDisplay display(1920, 1080);
    if (!display.running()) return m;
    testing_support::TempDir dir;
    const fs::path start = dir.path() / "start.json", end = dir.path() / "end.json";
    std::ofstream(dir.path() / "play.txt") << kToTheHouse << before << "dump " << start.string() << "\n"
                                           << measured << "dump " << end.string() << "\n";
    std::vector<std::string> args{"--window",      "1920x1080",
                                  "--device-lang", "en",
                                  "--data-dir",    (dir.path() / "data").string(),
                                  "--assets",      BURROW_ASSETS,
                                  "--script",      (dir.path() / "play.txt").string()};
    static const bool reports = has_frame_report();
    if (reports) args.insert(args.end(), {"--frame-report", (dir.path() / "frames.json").string()});
    const scenario::Started game =
        scenario::start_game(dir.path() / "out.txt", args, {"DISPLAY=" + display.name(), "WAYLAND_DISPLAY"});
    if (game.pid < 0) return m;
    const auto wait_for = [&](const fs::path& file) {
        while (!fs::exists(file) && waitpid(game.pid, nullptr, WNOHANG) == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return std::pair{clock_type::now(), cpu_seconds(game.pid)};
    };
    const auto [t0, cpu0] = wait_for(start);
    const auto [t1, cpu1] = wait_for(end);
    if (scenario::wait_game(game) != 0 || !fs::exists(end)) return m;
    const auto step = [](const fs::path& dump) {
        return nlohmann::json::parse(std::ifstream(dump))["step"].get<double>();
    };
    const double seconds = std::chrono::duration<double>(t1 - t0).count();
    m.cpu_share = (cpu1 - cpu0) / seconds;
    m.steps_per_second = (step(end) - step(start)) / seconds;
    if (reports) m.report = nlohmann::json::parse(std::ifstream(dir.path() / "frames.json"), nullptr, false);
    m.ok = true;
    return m;
}

void cpu_share(benchmark::State& state, const std::string& before, const std::string& what, double goal) {
    Measured m;
    for (auto _ : state) m = play_in_a_window(before, "wait 300\n");
    if (!m.ok) {
        state.SkipWithError("no window on a virtual display here");
        return;
    }
    bench::report(
        state, "cpu_percent",
        {what + " in a window of 1920 x 1080 under Xvfb, CPU of the whole process over 10 s", "% of a core", goal},
        m.cpu_share * 100);
}

void BM_WindowHouseIdle(benchmark::State& state) { cpu_share(state, "", "the house screen, idle", 10); }
BURROW_GOAL_BENCHMARK(BM_WindowHouseIdle);

void BM_WindowKitchenIdle(benchmark::State& state) {
    cpu_share(state, kIntoTheKitchen, "the kitchen with the hamster idling", 15);
}
BURROW_GOAL_BENCHMARK(BM_WindowKitchenIdle);

void BM_WindowMeal(benchmark::State& state) {
    cpu_share(state, std::string(kIntoTheKitchen) + kAMeal, "a meal in the kitchen", 40);
}
BURROW_GOAL_BENCHMARK(BM_WindowMeal);

// A minute of a child in the kitchen: two meals, drawers, the window and the flowerpot.
void BM_WindowKitchenMinute(benchmark::State& state) {
    const std::string minute = std::string(kAMeal) + "wait 300\ntap 298 140\nwait 60\ntap 122 45\nwait 60\n" +
                               "tap 900 560\nwait 60\n" + kAMeal + "wait 300\ntap 362 311\nwait 900\n";
    Measured m;
    for (auto _ : state) m = play_in_a_window(kIntoTheKitchen, minute);
    if (!m.ok) {
        state.SkipWithError("no window on a virtual display here");
        return;
    }
    bench::report(
        state, "steps_per_second",
        {"steps a second of a minute in the kitchen in a window of 1920 x 1080 under Xvfb", "steps/s", 0, 0, 29.5},
        m.steps_per_second);
    if (m.report.is_object())
        bench::report(state, "longest_gap_ms", {"the longest gap between two frames drawn in that minute", "ms", 100},
                      m.report["longest_gap_ms"].get<double>());
}
BURROW_GOAL_BENCHMARK(BM_WindowKitchenMinute);

}  // namespace
BENCHMARK_MAIN();
