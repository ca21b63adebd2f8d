// The kitchen against its goals, with the CPU time of every thread: frames
// after the zoom, quiet and with every piece moving, and entering the kitchen
// from the house screen. Built on what every build of the game has, so that
// bench/run can measure an older one with them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/kitchen/kitchen_game.h"
#include "bench/support/goal.h"
#include "bench/support/process_time.h"

namespace {

using namespace kitchen_bench;

// From the house screen, as its kitchen button goes there, to the kitchen's first frame drawn.
double enter_kitchen_seconds(Harness& h) {
    const bench::ProcessTime time;
    into_the_kitchen(h);
    h.steps(1);
    return time.wall_seconds();
}

// 300 kitchen frames after the zoom, quiet (the hamster idles) or with every
// piece of furniture moving.
void kitchen_frames(benchmark::State& state, bool busy, const std::string& what) {
    constexpr int frames = 300;
    auto h = room_bench::on_the_house_screen();
    settled_in_the_kitchen(*h);
    if (busy) move_every_piece(*h);
    h->steps(2);
    double wall = 0, cpu = 0;
    for (auto _ : state) {
        const bench::ProcessTime time;
        h->steps(frames);
        wall = time.wall_seconds();
        cpu = time.cpu_seconds();
    }
    bench::report(state, "wall_ms", {what + ", wall time per frame", "ms", 1.5}, wall * 1000 / frames);
    bench::report(state, "cpu_ms", {what + ", CPU time of all threads per frame", "ms", 3.0}, cpu * 1000 / frames);
}

void BM_KitchenFrames(benchmark::State& state) {
    kitchen_frames(state, false, "a kitchen frame at 1920 x 1080 headless (300 frames)");
}
BURROW_GOAL_BENCHMARK(BM_KitchenFrames);

void BM_KitchenFramesEveryPieceMoving(benchmark::State& state) {
    kitchen_frames(state, true, "a kitchen frame at 1920 x 1080 with every piece moving (300 frames)");
}
BURROW_GOAL_BENCHMARK(BM_KitchenFramesEveryPieceMoving);

// The median of nine entries, each from the house screen after a while there.
void BM_EnterKitchenFromHouse(benchmark::State& state) {
    auto h = room_bench::on_the_house_screen();
    std::vector<double> ms;
    for (auto _ : state) {
        for (int i = 0; i < 9; ++i) {
            ms.push_back(enter_kitchen_seconds(*h) * 1000);
            h->rt().room_goto(h->rt().find_room("rm_menu"));
            h->steps(12);
        }
    }
    std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
    bench::report(state, "entry_ms", {"entering the kitchen from the house screen", "ms", 50}, ms[ms.size() / 2]);
}
BURROW_GOAL_BENCHMARK(BM_EnterKitchenFromHouse);

}  // namespace
BENCHMARK_MAIN();
