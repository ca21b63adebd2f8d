// The garage at 1920 x 1080 in the software renderer: one step and draw with
// all 29 piece skeletons and the hamster animating, and entering the garage
// from the house screen (loading the 29 skeletons and the hamster).
#include "bench/support/room_bench.h"
#include "game/rooms/garage/obj_hamster_garage_environment.h"
#include "game/rooms/garage/obj_hamster_garage_hamster.h"

namespace {

void BM_GarageStep(benchmark::State& state) {
    auto h = room_bench::on_the_house_screen();
    h->rt().room_goto(game::house::room_of(h->game(), "garage"));
    h->steps(60);  // past the zoom
    // Every piece on the move: the furniture opening, the loose things and the
    // bag breathing, and the hamster mowing (one of its busiest actions).
    h->rt().each<game::obj_hamster_garage_environment>([](game::obj_hamster_garage_environment& p) {
        if (p.is_furniture()) p.skeleton_animation_set("open", 0, true);
    });
    h->rt().first<game::obj_hamster_garage_hamster>()->skeleton_animation_set("action_12", 0, true);
    for (auto _ : state) h->steps(1);
}
BENCHMARK(BM_GarageStep)->Unit(benchmark::kMillisecond);

void BM_EnterGarage(benchmark::State& state) { room_bench::enter_room(state, "garage"); }
BENCHMARK(BM_EnterGarage)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
BENCHMARK_MAIN();
