// The kitchen's skeletons, the furniture ("hamster_kitchen") and the hamster
// ("hamster_eating"), with this tree's runtime and, in the same run, a34de3c's:
// loading from memory (JSON and atlas text), and a step of every animation on a
// track of its own, posed and drawn. Before timing, both must show the same
// poses (pose_samples.h). The benchmarks give each figure alone; the table at
// the end compares the two in rounds in which they take turns, so that a
// machine whose load drifts affects both alike: the medians of both, and the
// median of the rounds' ratios against the goal (loading at most half of
// today's, a step at most 5 % above it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "bench/skeleton/pose_samples.h"
#include "bench/support/goal.h"
#if BURROW_BASELINE
#include "bench/skeleton/baseline.h"
#endif

namespace {

struct File {
    const char* name;
    double measured_on_9dd26f9_ms;  // measured before on 9dd26f9, on a loaded machine
    std::string json, atlas;
};

File files[] = {{"hamster_kitchen", 1.21, {}, {}}, {"hamster_eating", 3.48, {}, {}}};

std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool read_files() {
    const char* build = std::getenv("BURROW_BINARY_DIR");
    for (File& f : files) {
        const std::string base = std::string(build ? build : ".") + "/assets/burrow_land/kitchen/" + f.name;
        f.json = read(base + ".json");
        f.atlas = read(base + ".atlas");
        if (f.json.empty() || f.atlas.empty()) {
            std::fprintf(stderr, "missing %s.json or its atlas: build the assets first\n", base.c_str());
            return false;
        }
    }
    return true;
}

template <bool (*Load)(std::string_view, std::string_view)>
void BM_Load(benchmark::State& state, const File* file) {
    for (auto _ : state) {
        if (!Load(file->json, file->atlas)) state.SkipWithError("does not load");
    }
}

template <std::unique_ptr<bench::Stepper> (*Make)(std::string_view, std::string_view)>
void BM_Step(benchmark::State& state, const File* file) {
    const auto stepper = Make(file->json, file->atlas);
    if (!stepper) state.SkipWithError("does not load");
    for (auto _ : state) stepper->step();
}

// Mean wall time per load in ms, by benchmark name, as the runs report them.
class Collector : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            ms[run.run_name.function_name] = seconds * 1e3;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

#if BURROW_BASELINE
struct Turns {
    double now, before, ratio;  // seconds per call, and now / before
};

// Rounds in which each side makes `calls` calls in turn; the medians.
Turns in_turns(const std::function<void()>& now, const std::function<void()>& before, int calls) {
    std::vector<double> nows, befores, ratios;
    const auto time = [calls](const std::function<void()>& f) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < calls; ++i) f();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / calls;
    };
    for (int round = 0; round < 31; ++round) {
        const double a = time(now), b = time(before);
        nows.push_back(a);
        befores.push_back(b);
        ratios.push_back(a / b);
    }
    const auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    return {median(nows), median(befores), median(ratios)};
}

bool same_results() {
    bool same = true;
    for (const File& f : files) {
        const auto now = eng::skel::samples::sample(f.json, f.atlas);
        const auto before = baseline::sample(f.json, f.atlas);
        float worst = 0;
        const bool comparable = now && before && now->size() == before->size();
        if (comparable) {
            for (size_t i = 0; i < now->size(); ++i) worst = std::max(worst, std::fabs((*now)[i] - (*before)[i]));
        }
        std::printf("%s: %zu values of poses and draw lists, %s (largest difference %g)\n", f.name,
                    now ? now->size() : 0, comparable && worst <= 1e-4f ? "the same as a34de3c's" : "DIFFERENT",
                    static_cast<double>(worst));
        same = same && comparable && worst <= 1e-4f;
    }
    return same;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!read_files()) return 1;
#if BURROW_BASELINE
    if (!same_results()) return 1;
#endif
    for (const File& f : files) {
        const std::string name = f.name;
        benchmark::RegisterBenchmark(("load/" + name + "/now").c_str(), BM_Load<eng::skel::samples::load>, &f)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("step/" + name + "/now").c_str(), BM_Step<eng::skel::samples::stepper>, &f)
            ->Unit(benchmark::kMicrosecond);
#if BURROW_BASELINE
        benchmark::RegisterBenchmark(("load/" + name + "/" + baseline::commit).c_str(), BM_Load<baseline::load>, &f)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("step/" + name + "/" + baseline::commit).c_str(), BM_Step<baseline::stepper>, &f)
            ->Unit(benchmark::kMicrosecond);
#endif
    }
#if BURROW_BASELINE
    // The goals, in rounds in which both sides take turns: bench/run prints them in its table.
    const auto goal = [](const std::string& name, std::string what, double at_most, std::function<void()> now,
                         std::function<void()> before, int calls) {
        benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
            for (auto _ : state)
                bench::report(state, "ratio", {what, "x", at_most, 0}, in_turns(now, before, calls).ratio);
        })->Iterations(1);
    };
    const std::string against = std::string("_against_") + baseline::commit + "/";
    for (const File& f : files) {
        const std::string name = f.name;
        goal(
            "Goal/load" + against + name,
            "loading " + name + ".json, time against " + baseline::commit + "'s loader in turns", 0.5,
            [&f] { eng::skel::samples::load(f.json, f.atlas); }, [&f] { baseline::load(f.json, f.atlas); }, 20);
        std::shared_ptr<bench::Stepper> now = eng::skel::samples::stepper(f.json, f.atlas);
        std::shared_ptr<bench::Stepper> before = baseline::stepper(f.json, f.atlas);
        goal(
            "Goal/step" + against + name,
            "a step of all tracks of " + name + ", time against " + baseline::commit + "'s runtime in turns", 1.05,
            [now] { now->step(); }, [before] { before->step(); }, 2000);
    }
#endif
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
#if !BURROW_BASELINE
    std::printf(
        "\nno build of a34de3c beside this one: today's loading times as measured before on "
        "9dd26f9, %.2f ms and %.2f ms, goals %.2f ms and %.2f ms\n",
        files[0].measured_on_9dd26f9_ms, files[1].measured_on_9dd26f9_ms, files[0].measured_on_9dd26f9_ms / 2,
        files[1].measured_on_9dd26f9_ms / 2);
    for (const File& f : files)
        std::printf("loading %s.json: %.3f ms\n", f.name, collector.ms[std::string("load/") + f.name + "/now"]);
#endif
    benchmark::Shutdown();
    return 0;
}
