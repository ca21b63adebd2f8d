// The gym at 1920 x 1080 in the software renderer: one step and draw with
// every furniture track moving, the punching bag swinging in front and the
// hamster exercising, and entering the gym from the house screen (release
// of the house's sprites, loading, the first frame).
#include <benchmark/benchmark.h>

#include "game/house/house_openings.h"
#include "game/rooms/gym/obj_hamster_gym_environment.h"
#include "game/rooms/gym/obj_hamster_gym_hamster.h"
#include "game/rooms/gym/obj_hamster_punching_bag.h"
#include "game/shell/room_goto_ext.h"
#include "tests/game/support/harness.h"

namespace {

using testing_support::Harness;
namespace fs = std::filesystem;

std::unique_ptr<Harness> gym_game() {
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

void BM_GymStep(benchmark::State& state) {
    auto h = gym_game();
    h->rt().room_goto(game::house::room_of(h->game(), "gym"));
    h->steps(60);  // past the zoom
    // Every piece on the move, the bag swinging and the hamster on its fitball.
    auto& env = *h->rt().first<game::obj_hamster_gym_environment>();
    for (int i = 0; i < game::gym::slot_count; ++i) {
        const game::gym::SlotKind kind = game::gym::rectangle_bbox[static_cast<std::size_t>(i)].kind;
        if (kind == game::gym::SlotKind::ordinary)
            env.skeleton_animation_set(std::to_string(i) + "_open_idle", i, true);
        if (kind == game::gym::SlotKind::tap) env.skeleton_animation_set(std::to_string(i) + "_open", i, true);
    }
    h->rt().first<game::obj_hamster_punching_bag>()->skeleton_animation_set("action", 0, true);
    h->rt().first<game::obj_hamster_gym_hamster>()->skeleton_animation_set("action_1", 0, true);
    for (auto _ : state) h->steps(1);
}
BENCHMARK(BM_GymStep)->Unit(benchmark::kMillisecond);

void BM_EnterGym(benchmark::State& state) {
    auto h = gym_game();
    for (auto _ : state) {
        game::room_goto_ext(h->game(), game::house::room_of(h->game(), "gym"), -1, true);
        h->steps_until_room("rm_hamster_gym", 20);
        h->steps(1);
        state.PauseTiming();
        h->rt().room_goto(h->game().rooms.rm_menu);
        h->steps(2);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EnterGym)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
BENCHMARK_MAIN();
