// What filtering the kitchen's textures costs: the same kitchen frames drawn
// with bilinear filtering and with the nearest texel, in turns in one
// process, so that the machine's load falls alike on both.
#include <benchmark/benchmark.h>

#include <optional>

#include "bench/support/goal.h"
#include "bench/support/moving_pieces.h"
#include "bench/support/process_time.h"
#include "bench/support/room_frames.h"

namespace {

// In the kitchen after its zoom; `busy`: every piece moving.
struct Kitchen {
    std::unique_ptr<room_bench::Harness> h;
    std::optional<bench::MovingPieces> pieces;

    Kitchen(bool smooth, bool busy) {
        testing_support::HarnessOptions o = room_bench::full_hd();
        o.smooth = smooth;
        h = room_bench::in_room("kitchen", o);
        if (busy) pieces.emplace(h->rt());
        steps(2);
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) {
            if (pieces) pieces->next();
            h->steps(1);
        }
    }
};

void bilinear_cost(benchmark::State& state, bool busy, const std::string& what) {
    Kitchen nearest(false, busy), smooth(true, busy);
    double nearest_s = 0, smooth_s = 0;
    for (auto _ : state) {
        for (int round = 0; round < 6; ++round) {
            for (const bool filtered : {round % 2 == 0, round % 2 != 0}) {
                const bench::ProcessTime time;
                (filtered ? smooth : nearest).steps(50);
                (filtered ? smooth_s : nearest_s) += time.wall_seconds();
            }
        }
    }
    bench::report(state, "extra_percent", {what, "%", 10}, 100.0 * (smooth_s / nearest_s - 1.0));
}

void BM_KitchenBilinearCost(benchmark::State& state) {
    bilinear_cost(state, false, "bilinear filtering's extra time of a kitchen frame (300 frames)");
}
BURROW_GOAL_BENCHMARK(BM_KitchenBilinearCost);

void BM_KitchenBilinearCostEveryPieceMoving(benchmark::State& state) {
    bilinear_cost(state, true, "bilinear filtering's extra time of a kitchen frame with every piece moving");
}
BURROW_GOAL_BENCHMARK(BM_KitchenBilinearCostEveryPieceMoving);

}  // namespace
BENCHMARK_MAIN();
