#pragma once
// A benchmark's figure against its goal. A report shows in the program's own
// output as two counters, the figure and its goal; when bench/run asks for it
// (the environment variable BURROW_BENCH_ROWS names a file), it is also one
// JSON line of that file, from which bench/run prints its table.
//
// A benchmark that reports measures its own loop and is registered with
// BURROW_GOAL_BENCHMARK: one call a repetition, so each call writes one line.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace bench {

struct Goal {
    std::string what;  // the row as a reader of the table sees it; the same text in every build compared
    std::string unit;  // of the figure and of the goal
    // The figure is at most this...
    double at_most = 0;
    // ...or, when above zero, at most this share of the same row's figure in the
    // code compared with (bench/run --against)...
    double share_of_before = 0;
    // ...or, when above zero, at least this.
    double at_least = 0;
};

inline void report(benchmark::State& state, const std::string& counter, const Goal& goal, double figure) {
    state.counters[counter] = figure;
    if (goal.share_of_before > 0)
        state.counters[counter + "_goal_share"] = goal.share_of_before;
    else if (goal.at_least > 0)
        state.counters[counter + "_goal_at_least"] = goal.at_least;
    else
        state.counters[counter + "_goal"] = goal.at_most;
    const char* rows = std::getenv("BURROW_BENCH_ROWS");
    if (!rows || !*rows) return;
    nlohmann::json row{{"what", goal.what}, {"unit", goal.unit}, {"figure", figure}};
    if (goal.share_of_before > 0)
        row["share_of_before"] = goal.share_of_before;
    else if (goal.at_least > 0)
        row["at_least"] = goal.at_least;
    else
        row["at_most"] = goal.at_most;
    std::ofstream(rows, std::ios::app) << row.dump() << '\n';
}

}  // namespace bench

// bench/run selects these by the "Goal/" in front of their names.
#define BURROW_GOAL_BENCHMARK(fn) BENCHMARK(fn)->Name("Goal/" #fn)->Iterations(1)->Unit(benchmark::kMillisecond)
