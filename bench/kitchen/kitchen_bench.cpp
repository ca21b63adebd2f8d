// The kitchen at 1920 x 1080 in the software renderer: one step and draw with
// every furniture track and the hamster animating, and entering the kitchen
// from the house screen (release of the house's sprites, loading, the first
// frame).
#include <benchmark/benchmark.h>

#include "game/house/house_openings.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_environment.h"
#include "game/shell/room_goto_ext.h"
#include "tests/game/support/harness.h"

namespace {

using testing_support::Harness;
namespace fs = std::filesystem;

std::unique_ptr<Harness> kitchen_game() {
    testing_support::HarnessOptions o;
    o.draw = true;
    o.window_w = 1920;
    o.window_h = 1080;
    auto h = std::make_unique<Harness>(o);
    for (const auto& entry : fs::directory_iterator(BURROW_ASSETS))
        fs::create_symlink(entry.path(), h->assets() / entry.path().filename());
    h->boot();
    h->steps_until_room("rm_menu");
    h->steps(40);
    return h;
}

void BM_KitchenStep(benchmark::State& state) {
    auto h = kitchen_game();
    h->rt().room_goto(game::house::room_of(h->game(), "kitchen"));
    h->steps(60);  // past the zoom
    // Every piece on the move: each track opening or closing in turn.
    auto& env = *h->rt().first<game::obj_hamster_kitchen_environment>();
    for (int i = 0; i < game::kitchen::slot_count; ++i)
        env.skeleton_animation_set(std::to_string(i) + "_open_idle", i, true);
    for (auto _ : state) h->steps(1);
}
BENCHMARK(BM_KitchenStep)->Unit(benchmark::kMillisecond);

void BM_EnterKitchen(benchmark::State& state) {
    auto h = kitchen_game();
    for (auto _ : state) {
        game::room_goto_ext(h->game(), game::house::room_of(h->game(), "kitchen"), -1, true);
        h->steps_until_room("rm_hamster_kitchen", 20);
        h->steps(1);
        state.PauseTiming();
        h->rt().room_goto(h->game().rooms.rm_menu);
        h->steps(2);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EnterKitchen)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
BENCHMARK_MAIN();
