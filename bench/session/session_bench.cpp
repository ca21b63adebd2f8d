// The game's executable, headless, as a family starts it: how long a launch
// takes to the first frame, and the peak memory (resident set) of a session
// in each house room and of one through every room, at 1920 x 1080 and at
// 3840 x 2160. Each run is a process of its own, so that its peak is the
// game's alone.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "bench/support/goal.h"
#include "tests/scenario/support/scenario.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct Finished {
    int exit_code = -1;
    double seconds = 0;
    double peak_mb = 0;
};

// The game headless in a window of that size, in a fresh data folder, with these arguments.
Finished run(const std::string& size, const std::vector<std::string>& more) {
    testing_support::TempDir dir;
    std::vector<std::string> args{
        "--headless", "--window",   size, "--device-lang", "en", "--data-dir", (dir.path() / "data").string(),
        "--assets",   BURROW_ASSETS};
    args.insert(args.end(), more.begin(), more.end());
    const auto start = std::chrono::steady_clock::now();
    const scenario::Started game = scenario::start_game(dir.path() / "out.txt", args);
    int status = 0;
    rusage use{};
    Finished f;
    if (game.pid < 0 || wait4(game.pid, &status, 0, &use) != game.pid) return f;
    f.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    f.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    f.peak_mb = static_cast<double>(use.ru_maxrss) / 1024;  // kilobytes
    return f;
}

// Each house room's visit from the house screen, in the script of its own
// benchmark folder (bench/<room>/session_visit.txt): its picture tapped, the
// zoom, a child opening a few pieces, and the back key back to the house.
struct Visit {
    std::string room;  // its folder's name
    std::string script;
};

const std::vector<Visit>& visits() {
    static const std::vector<Visit> all = [] {
        const char* given = std::getenv("BURROW_BENCH_SOURCE_DIR");
        const fs::path bench = fs::path(given && *given ? given : BURROW_TEST_SOURCE_DIR) / "bench";
        std::vector<Visit> found;
        for (const fs::directory_entry& e : fs::directory_iterator(bench)) {
            std::ifstream in(e.path() / "session_visit.txt");
            if (!in) continue;
            std::ostringstream text;
            text << in.rdbuf();
            found.push_back({e.path().filename().string(), text.str()});
        }
        std::sort(found.begin(), found.end(), [](const Visit& a, const Visit& b) { return a.room < b.room; });
        return found;
    }();
    return all;
}

constexpr const char* kToTheHouse = "until room rm_menu 3000\nwait 40\n";

// The peak of a session with this script, in a process of its own.
double session_peak_mb(benchmark::State& state, const std::string& size, const std::string& script) {
    testing_support::TempDir dir;
    const fs::path file = dir.path() / "session.txt";
    std::ofstream(file) << kToTheHouse << script;
    const Finished f = run(size, {"--script", file.string()});
    if (f.exit_code != 0) state.SkipWithError("the session did not play to its end");
    return f.peak_mb;
}

void peak_of_every_room(benchmark::State& state, const std::string& size, const std::string& what, double goal) {
    std::string script;
    for (const Visit& v : visits()) script += v.script;
    double mb = 0;
    for (auto _ : state) mb = session_peak_mb(state, size, script);
    bench::report(state, "peak_mb", {"peak RSS of a session through every room at " + what, "MB", goal}, mb);
}

void peak_of_a_room(benchmark::State& state, const Visit& v, const std::string& size, const std::string& what,
                    double goal) {
    double mb = 0;
    for (auto _ : state) mb = session_peak_mb(state, size, v.script);
    bench::report(state, "peak_mb", {"peak RSS of a session in the " + v.room + " at " + what, "MB", goal}, mb);
}

void BM_PeakEveryRoomFullHd(benchmark::State& state) { peak_of_every_room(state, "1920x1080", "1920 x 1080", 100); }
BURROW_GOAL_BENCHMARK(BM_PeakEveryRoomFullHd);

void BM_PeakEveryRoomUltraHd(benchmark::State& state) { peak_of_every_room(state, "3840x2160", "3840 x 2160", 130); }
BURROW_GOAL_BENCHMARK(BM_PeakEveryRoomUltraHd);

void BM_PeakOfEachRoom(benchmark::State& state) {
    const Visit& v = visits()[static_cast<std::size_t>(state.range(0))];
    if (state.range(1))
        peak_of_a_room(state, v, "3840x2160", "3840 x 2160", 130);
    else
        peak_of_a_room(state, v, "1920x1080", "1920 x 1080", 100);
}

std::vector<std::int64_t> every_visit() {
    std::vector<std::int64_t> all(visits().size());
    std::iota(all.begin(), all.end(), 0);
    return all;
}
BURROW_GOAL_BENCHMARK(BM_PeakOfEachRoom)->ArgsProduct({every_visit(), {0, 1}});

// The median of seven launches to the first frame drawn, and out.
void launch(benchmark::State& state, const std::string& size, const std::string& what) {
    std::vector<double> ms;
    for (auto _ : state) {
        for (int i = 0; i < 7; ++i) {
            const Finished f = run(size, {"--frames", "1"});
            if (f.exit_code != 0) state.SkipWithError("the game did not start");
            ms.push_back(f.seconds * 1000);
        }
    }
    std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
    bench::report(state, "launch_ms",
                  {"launching the game headless at " + what + " to its first frame and out", "ms", 100},
                  ms[ms.size() / 2]);
}

void BM_LaunchFullHd(benchmark::State& state) { launch(state, "1920x1080", "1920 x 1080"); }
BURROW_GOAL_BENCHMARK(BM_LaunchFullHd);

void BM_LaunchUltraHd(benchmark::State& state) { launch(state, "3840x2160", "3840 x 2160"); }
BURROW_GOAL_BENCHMARK(BM_LaunchUltraHd);

}  // namespace
BENCHMARK_MAIN();
