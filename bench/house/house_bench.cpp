// A frame (step and draw) of the house screen and of a room's entry zoom at
// 1920 x 1080 in the software renderer, with the generated house art.
#include <benchmark/benchmark.h>

#include "tests/game/house/house_fixture.h"

namespace {

using namespace house_testing;

void BM_HouseScreenFrame(benchmark::State& state) {
    Harness h{window(1920, 1080, true)};
    enter_house(h);
    for (auto _ : state) h.steps(1);
}
BENCHMARK(BM_HouseScreenFrame)->Unit(benchmark::kMillisecond);

// Walks into the gym anew whenever its zoom is over; times the zoom's frames.
void BM_EntryZoomFrame(benchmark::State& state) {
    Harness h{window(1920, 1080, true)};
    enter_house(h);
    for (auto _ : state) {
        state.PauseTiming();
        if (h.room() != "rm_hamster_gym" || !camera(h).is_zooming_camera) {
            game::room_goto_ext(h.game(), h.rt().find_room("rm_menu"), -1, true);
            h.steps_until_room("rm_menu");
            walk_into(h, "rm_hamster_gym");
        }
        state.ResumeTiming();
        h.steps(1);
    }
}
BENCHMARK(BM_EntryZoomFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
