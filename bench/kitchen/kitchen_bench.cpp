// The kitchen at 1920 x 1080 in the software renderer: one step and draw with
// every furniture track and the hamster animating, and entering the kitchen
// from the house screen (release of the house's sprites, loading, the first
// frame).
#include "bench/support/moving_pieces.h"
#include "bench/support/room_frames.h"

namespace {

void BM_KitchenStep(benchmark::State& state) {
    auto h = room_bench::in_room("kitchen");
    bench::MovingPieces pieces(h->rt());
    for (auto _ : state) {
        pieces.next();
        h->steps(1);
    }
}
BENCHMARK(BM_KitchenStep)->Unit(benchmark::kMillisecond);

void BM_EnterKitchen(benchmark::State& state) { room_bench::enter_room(state, "kitchen"); }
BENCHMARK(BM_EnterKitchen)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
BENCHMARK_MAIN();
