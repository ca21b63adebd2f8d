// The attic at 1920 x 1080 in the software renderer: one step and draw with
// all thirteen piece skeletons, a drag item held by the finger and the
// hamster acting; and entering the attic from the house screen (release of
// the house's sprites, loading the pieces and the hamster, the first frame).
#include <benchmark/benchmark.h>

#include "game/house/house_openings.h"
#include "game/rooms/attic/obj_hamster_attic_drag_item.h"
#include "game/rooms/attic/obj_hamster_attic_environment.h"
#include "game/rooms/attic/obj_hamster_attic_hamster.h"
#include "game/shell/room_goto_ext.h"
#include "tests/game/support/harness.h"

namespace {

using testing_support::Harness;
namespace fs = std::filesystem;

std::unique_ptr<Harness> attic_game() {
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

void BM_AtticStep(benchmark::State& state) {
    auto h = attic_game();
    h->rt().room_goto(game::house::room_of(h->game(), "attic"));
    h->steps(60);  // past the zoom
    // The gramophone's box open and its gramophone in the finger, away from the hamster.
    game::obj_hamster_attic_environment* box = nullptr;
    h->rt().each<game::obj_hamster_attic_environment>([&](game::obj_hamster_attic_environment& p) {
        if (p.index == 5) box = &p;
    });
    box->skeleton_animation_set("open_idle");
    h->steps(1);
    h->down(388, 320);
    h->steps(2);
    h->move(250, 200);
    h->steps(2);
    auto* hamster = h->rt().first<game::obj_hamster_attic_hamster>();
    if (!h->rt().first<game::obj_hamster_attic_drag_item>()) state.SkipWithError("no drag item");
    hamster->skeleton_animation_set("action_4", 0, true);
    for (auto _ : state) h->steps(1);
    state.SetLabel("13 pieces, a drag item, the hamster acting (goal: at most 3 ms)");
}
BENCHMARK(BM_AtticStep)->Unit(benchmark::kMillisecond);

void BM_EnterAttic(benchmark::State& state) {
    auto h = attic_game();
    for (auto _ : state) {
        game::room_goto_ext(h->game(), game::house::room_of(h->game(), "attic"), -1, true);
        h->steps_until_room("rm_hamster_attic", 20);
        h->steps(1);
        state.PauseTiming();
        h->rt().room_goto(h->game().rooms.rm_menu);
        h->steps(2);
        state.ResumeTiming();
    }
    state.SetLabel("from the house screen to the first frame (goal: at most 150 ms)");
}
BENCHMARK(BM_EnterAttic)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
BENCHMARK_MAIN();
