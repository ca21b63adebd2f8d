// One step of the runtime with many idle instances.
#include <benchmark/benchmark.h>

#include "engine/core/runtime.h"

namespace {

// Times the runtime's step over instances whose class adds nothing beyond ENG_OBJECT, so the
// figure is the overhead of stepping them.
class obj_idle : public eng::Instance {
    ENG_OBJECT(obj_idle, eng::Instance)
};

void BM_StepIdleInstances(benchmark::State& state) {
    eng::Runtime rt;
    rt.add_room({"rm_bench", false, 1024, 575, {}, {}});
    rt.start(0);
    for (int i = 0; i < state.range(0); ++i) rt.create<obj_idle>(i, i, i % 7);
    for (auto _ : state) rt.step();
    // An item is one instance stepped once: 10 iterations over 1000 instances count as 10000.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StepIdleInstances)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
