// The kitchen at 1920 x 1080 in the software renderer: one step and draw with
// every furniture track and the hamster animating, and entering the kitchen
// from the house screen (release of the house's sprites, loading, the first
// frame).
#include "bench/support/room_bench.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_environment.h"

namespace {

void BM_KitchenStep(benchmark::State& state) {
    auto h = room_bench::on_the_house_screen();
    h->rt().room_goto(game::house::room_of(h->game(), "kitchen"));
    h->steps(60);  // past the zoom
    // Every piece on the move: each track opening or closing in turn.
    auto& env = *h->rt().first<game::obj_hamster_kitchen_environment>();
    for (int i = 0; i < game::kitchen::slot_count; ++i)
        env.skeleton_animation_set(std::to_string(i) + "_open_idle", i, true);
    for (auto _ : state) h->steps(1);
}
BENCHMARK(BM_KitchenStep)->Unit(benchmark::kMillisecond);

void BM_EnterKitchen(benchmark::State& state) { room_bench::enter_room(state, "kitchen"); }
BENCHMARK(BM_EnterKitchen)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
BENCHMARK_MAIN();
