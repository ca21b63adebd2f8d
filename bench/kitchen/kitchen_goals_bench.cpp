// The kitchen against its goals, in wall time and CPU time of every thread:
// frames after the zoom at 1920 x 1080 and at 3840 x 2160, quiet (the hamster
// idles), with every piece moving and in a busy minute of taps and drags; and
// entering the kitchen from the house screen. Built on what every build of
// the game has, so that bench/run can measure an older one with them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/kitchen/kitchen_spots.h"
#include "bench/support/busy_minute.h"
#include "bench/support/moving_pieces.h"
#include "bench/support/room_frames.h"

namespace {

using room_bench::Frames;
using room_bench::Harness;

void quiet(benchmark::State& state, const testing_support::HarnessOptions& o, const Frames& f) {
    auto h = room_bench::in_room("kitchen", o);
    room_bench::time_frames(state, *h, f, [] {});
}

void every_piece_moving(benchmark::State& state, const testing_support::HarnessOptions& o, const Frames& f) {
    auto h = room_bench::in_room("kitchen", o);
    bench::MovingPieces pieces(h->rt());
    room_bench::time_frames(state, *h, f, [&] { pieces.next(); });
}

void BM_KitchenFrames(benchmark::State& state) {
    quiet(state, room_bench::full_hd(), {"a kitchen frame at 1920 x 1080 headless (300 frames)", 3.0, 1.5});
}
BURROW_GOAL_BENCHMARK(BM_KitchenFrames);

void BM_KitchenFramesEveryPieceMoving(benchmark::State& state) {
    every_piece_moving(state, room_bench::full_hd(),
                       {"a kitchen frame at 1920 x 1080 with every piece moving (300 frames)", 2.0, 1.5, 300, 0.01});
}
BURROW_GOAL_BENCHMARK(BM_KitchenFramesEveryPieceMoving);

void BM_KitchenFramesBusy(benchmark::State& state) {
    auto h = room_bench::in_room("kitchen");
    room_bench::BusyMinute child(*h, kitchen_bench::turns(*h), kitchen_bench::mouth);
    room_bench::time_frames(
        state, *h, {"a kitchen frame at 1920 x 1080 in a minute of taps and drags (1,800 frames)", 2.0, 1.5, 1800},
        [&] { child.next(); });
}
BURROW_GOAL_BENCHMARK(BM_KitchenFramesBusy);

void BM_KitchenFramesUltraHd(benchmark::State& state) {
    quiet(state, room_bench::ultra_hd(), {"a kitchen frame at 3840 x 2160 headless (300 frames)", 1.0, 1.0});
}
BURROW_GOAL_BENCHMARK(BM_KitchenFramesUltraHd);

void BM_KitchenFramesUltraHdEveryPieceMoving(benchmark::State& state) {
    every_piece_moving(state, room_bench::ultra_hd(),
                       {"a kitchen frame at 3840 x 2160 with every piece moving (300 frames)", 6.0, 6.0, 300, 0.01});
}
BURROW_GOAL_BENCHMARK(BM_KitchenFramesUltraHdEveryPieceMoving);

// From the house screen, as its kitchen button goes there, to the kitchen's first frame drawn.
double enter_kitchen_seconds(Harness& h) {
    const bench::ProcessTime time;
    room_bench::walk_in(h, "kitchen");
    h.steps(1);
    return time.wall_seconds();
}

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
