// The garage at 1920 x 1080 in the software renderer, against its goals in
// wall time and CPU time of every thread: frames with every piece moving (the
// 29 piece skeletons opening and closing, the hamster mowing, one of its
// busiest actions) and a busy minute of taps and drags; and entering the
// garage from the house screen (loading the 29 skeletons and the hamster).
#include <benchmark/benchmark.h>

#include "bench/support/busy_minute.h"
#include "bench/support/moving_pieces.h"
#include "bench/support/room_frames.h"
#include "game/rooms/garage/garage_layout.h"
#include "game/rooms/garage/obj_hamster_garage_hamster.h"

namespace {

using room_bench::Harness;

bench::MovingPieces every_piece(Harness& h) {
    bench::MovingPieces pieces(h.rt());
    pieces.drive(*h.rt().first<game::obj_hamster_garage_hamster>(), 0, {"action_12"});
    return pieces;
}

// Where each item is found (a piece to open, or the item itself), tapped and then dragged to the hamster.
std::vector<room_bench::Turn> turns() {
    std::vector<room_bench::Turn> out;
    for (const game::garage::Item& item : game::garage::items) {
        const room_bench::Spot at{item.hint.x, item.hint.y};
        out.push_back({at, at});
    }
    return out;
}

void BM_GarageFramesEveryPieceMoving(benchmark::State& state) {
    auto h = room_bench::in_room("garage");
    bench::MovingPieces pieces = every_piece(*h);
    room_bench::time_frames(state, *h,
                            {"a garage frame at 1920 x 1080 with every piece moving (300 frames)", 2.0, 1.5, 300, 0.01},
                            [&] { pieces.next(); });
}
BURROW_GOAL_BENCHMARK(BM_GarageFramesEveryPieceMoving);

void BM_GarageFramesBusy(benchmark::State& state) {
    auto h = room_bench::in_room("garage");
    room_bench::BusyMinute child(*h, turns(), {512, 330});
    room_bench::time_frames(
        state, *h, {"a garage frame at 1920 x 1080 in a minute of taps and drags (1,800 frames)", 2.0, 1.5, 1800},
        [&] { child.next(); });
}
BURROW_GOAL_BENCHMARK(BM_GarageFramesBusy);

// Steps alone, for a profile.
void BM_GarageStep(benchmark::State& state) {
    auto h = room_bench::in_room("garage");
    bench::MovingPieces pieces = every_piece(*h);
    for (auto _ : state) {
        pieces.next();
        h->steps(1);
    }
}
BENCHMARK(BM_GarageStep)->Unit(benchmark::kMillisecond);

void BM_EnterGarage(benchmark::State& state) { room_bench::enter_room(state, "garage"); }
BENCHMARK(BM_EnterGarage)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
BENCHMARK_MAIN();
