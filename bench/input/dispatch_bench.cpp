// The touch dispatcher's pass with many touchable instances and five fingers.
#include <benchmark/benchmark.h>

#include "game/input/obj_mtPool.h"
#include "tests/game/input/input_fixture.h"

namespace {

using namespace input_testing;

// Five fingers go down on instances, move, and are lifted, frame after frame;
// a tenth of the instances listen to every touch.
void BM_DispatchFiveTouches(benchmark::State& state) {
    Harness h{drawn()};
    enter_test_room(h);
    const int n = static_cast<int>(state.range(0));
    std::vector<std::string> log;
    for (int i = 0; i < n; ++i) {
        probe& p = add_probe(h, log, "p", 50 + (i % 25) * 38, 50 + (i / 25) * 24, i % 13);
        p.log = nullptr;
        p.mt_global = i % 10 == 0;
    }
    auto* pool = h.rt().first<game::obj_mtPool>();
    int frame = 0;
    for (auto _ : state) {
        for (int d = 0; d < eng::input::device_count; ++d) {
            const double x = 100 + d * 180, y = 150 + (frame % 7) * 40;
            switch (frame % 3) {
                case 0: game::touch_down(h.game(), d, x, y); break;
                case 1: game::touch_move(h.game(), d, x + 30, y + 10); break;
                default: game::touch_up(h.game(), d); break;
            }
        }
        pool->on_begin_step();
        ++frame;
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_DispatchFiveTouches)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
