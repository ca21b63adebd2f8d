// The attic at 1920 x 1080 in the software renderer, against its goals in
// wall time and CPU time of every thread: frames with every piece moving (the
// thirteen piece skeletons opening and closing, the hamster acting) and a busy
// minute of taps and drags; and entering the attic from the house screen
// (release of the house's sprites, loading the pieces and the hamster, the
// first frame).
#include <benchmark/benchmark.h>

#include "bench/support/busy_minute.h"
#include "bench/support/moving_pieces.h"
#include "bench/support/room_frames.h"
#include "game/rooms/attic/attic_layout.h"
#include "game/rooms/attic/obj_hamster_attic_hamster.h"

namespace {

using room_bench::Harness;

bench::MovingPieces every_piece(Harness& h) {
    bench::MovingPieces pieces(h.rt());
    pieces.drive(*h.rt().first<game::obj_hamster_attic_hamster>(), 0, {"action_4"});
    return pieces;
}

// Where each item is found, tapped (its piece opens) and then dragged from there onto the hamster.
std::vector<room_bench::Turn> turns() {
    std::vector<room_bench::Turn> out;
    for (const auto& hint : game::attic::hints) {
        const room_bench::Spot at{hint.x, hint.y};
        out.push_back({at, at});
    }
    return out;
}

void BM_AtticFramesEveryPieceMoving(benchmark::State& state) {
    auto h = room_bench::in_room("attic");
    bench::MovingPieces pieces = every_piece(*h);
    room_bench::time_frames(state, *h,
                            {"an attic frame at 1920 x 1080 with every piece moving (300 frames)", 2.0, 1.5, 300, 0.01},
                            [&] { pieces.next(); });
}
BURROW_GOAL_BENCHMARK(BM_AtticFramesEveryPieceMoving);

void BM_AtticFramesBusy(benchmark::State& state) {
    auto h = room_bench::in_room("attic");
    room_bench::BusyMinute child(*h, turns(), {512, 340});
    room_bench::time_frames(
        state, *h, {"an attic frame at 1920 x 1080 in a minute of taps and drags (1,800 frames)", 2.0, 1.5, 1800},
        [&] { child.next(); });
}
BURROW_GOAL_BENCHMARK(BM_AtticFramesBusy);

// Steps alone, for a profile.
void BM_AtticStep(benchmark::State& state) {
    auto h = room_bench::in_room("attic");
    bench::MovingPieces pieces = every_piece(*h);
    for (auto _ : state) {
        pieces.next();
        h->steps(1);
    }
}
BENCHMARK(BM_AtticStep)->Unit(benchmark::kMillisecond);

void BM_EnterAttic(benchmark::State& state) { room_bench::enter_room(state, "attic"); }
BENCHMARK(BM_EnterAttic)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
BENCHMARK_MAIN();
