// A frame (step and draw) of the age gate at 1920 x 1080 in the software
// renderer while its year picker glides, with the generated art. Goal: 3 ms.
#include <benchmark/benchmark.h>

#include "game/grownups/obj_age_input_list.h"
#include "game/grownups/obj_age_input_window.h"
#include "tests/game/grownups/grownups_fixture.h"

namespace {

using namespace grownups_testing;

void BM_AgeGatePickerGliding(benchmark::State& state) {
    testing_support::HarnessOptions options = drawn();
    options.window_w = 1920;
    options.window_h = 1080;
    Harness h{options};
    copy_grownup_art(h.assets());
    h.boot();
    h.consent.ask("age_gate");
    h.steps_until_room("rm_age_input");
    h.steps(2);
    h.rt().first<game::obj_age_input_window>()->open_picker();
    h.steps(1);
    auto& list = *h.rt().first<game::obj_age_input_list>();
    double direction = 1;
    for (auto _ : state) {
        if (list.motion.scr_spd == 0) {
            // At rest: fling it the other way, as fast as a finger can.
            state.PauseTiming();
            direction = list.motion.offset >= list.motion.max_offset / 2 ? -1 : 1;
            list.motion.scr_spd = direction * 60;
            list.motion.release_after_drag();
            state.ResumeTiming();
        }
        h.steps(1);
    }
}
BENCHMARK(BM_AgeGatePickerGliding)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
