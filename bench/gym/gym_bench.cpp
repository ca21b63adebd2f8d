// The gym at 1920 x 1080 in the software renderer, against its goals in wall
// time and CPU time of every thread: frames with every piece moving (every
// track opening and closing, the punching bag swinging in front, the hamster
// exercising) and a busy minute of taps and drags; and entering the gym from
// the house screen (release of the house's sprites, loading, the first frame).
#include <benchmark/benchmark.h>

#include "bench/support/busy_minute.h"
#include "bench/support/moving_pieces.h"
#include "bench/support/room_frames.h"
#include "game/rooms/gym/gym_layout.h"
#include "game/rooms/gym/obj_hamster_gym_environment.h"
#include "game/rooms/gym/obj_hamster_gym_hamster.h"
#include "game/rooms/gym/obj_hamster_punching_bag.h"

namespace {

using room_bench::Harness;

// Every piece on the move, the bag swinging and the hamster on its fitball.
bench::MovingPieces every_piece(Harness& h) {
    bench::MovingPieces pieces(h.rt());
    pieces.drive(*h.rt().first<game::obj_hamster_punching_bag>(), 0, {"action"});
    pieces.drive(*h.rt().first<game::obj_hamster_gym_hamster>(), 0, {"action_1"});
    return pieces;
}

// Each piece tapped in its middle and dragged from there to the hamster (a box is lifted and carried).
std::vector<room_bench::Turn> turns(Harness& h) {
    const auto& env = *h.rt().first<game::obj_hamster_gym_environment>();
    std::vector<room_bench::Turn> out;
    for (const game::gym::FurnitureSlot& s : game::gym::rectangle_bbox) {
        const room_bench::Spot middle{env.x + (s.left + s.right) / 2, env.y + (s.top + s.bottom) / 2};
        out.push_back({middle, middle});
    }
    return out;
}

void BM_GymFramesEveryPieceMoving(benchmark::State& state) {
    auto h = room_bench::in_room("gym");
    bench::MovingPieces pieces = every_piece(*h);
    room_bench::time_frames(state, *h,
                            {"a gym frame at 1920 x 1080 with every piece moving (300 frames)", 2.0, 1.5, 300, 0.01},
                            [&] { pieces.next(); });
}
BURROW_GOAL_BENCHMARK(BM_GymFramesEveryPieceMoving);

void BM_GymFramesBusy(benchmark::State& state) {
    auto h = room_bench::in_room("gym");
    room_bench::BusyMinute child(*h, turns(*h), {512, 260});
    room_bench::time_frames(state, *h,
                            {"a gym frame at 1920 x 1080 in a minute of taps and drags (1,800 frames)", 2.0, 1.5, 1800},
                            [&] { child.next(); });
}
BURROW_GOAL_BENCHMARK(BM_GymFramesBusy);

// Steps alone, for a profile.
void BM_GymStep(benchmark::State& state) {
    auto h = room_bench::in_room("gym");
    bench::MovingPieces pieces = every_piece(*h);
    for (auto _ : state) {
        pieces.next();
        h->steps(1);
    }
}
BENCHMARK(BM_GymStep)->Unit(benchmark::kMillisecond);

void BM_EnterGym(benchmark::State& state) { room_bench::enter_room(state, "gym"); }
BENCHMARK(BM_EnterGym)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
BENCHMARK_MAIN();
