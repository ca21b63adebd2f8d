#pragma once
// Frames of a house room against their goals: into the room as its house
// button goes there, past the zoom, then a run of frames, each after the
// benchmark's own touches or track settings, timed in wall time and in CPU
// time of every thread. Before timing it checks that the frames really change
// the window's pixels, so that a "moving" row never measures a still scene.
// Only what every build of the game has (bench/run --against).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>

#include "bench/support/goal.h"
#include "bench/support/process_time.h"
#include "bench/support/room_bench.h"

namespace room_bench {

using testing_support::Harness;

inline testing_support::HarnessOptions ultra_hd() {
    testing_support::HarnessOptions o = full_hd();
    o.window_w = 3840;
    o.window_h = 2160;
    return o;
}

// Into the house room from the house screen and past its zoom.
inline void settle_in(Harness& h, const std::string& name) {
    walk_in(h, name);
    for (int i = 0; i < 200 && (i < 30 || h.g().is_zooming); ++i) h.steps(1);
}

// A game on the house screen walked into the room and past its zoom.
inline std::unique_ptr<Harness> in_room(const std::string& name, const testing_support::HarnessOptions& o = full_hd()) {
    auto h = on_the_house_screen(o);
    settle_in(*h, name);
    return h;
}

// Of the window's pixels, the share that differs from one frame to the next,
// over `frames` frames, each after `before_step`.
inline double changing_share(Harness& h, int frames, const std::function<void()>& before_step) {
    eng::Image last = h.game().renderer->read_window_pixels();
    std::int64_t changed = 0, pixels = 0;
    for (int f = 0; f < frames; ++f) {
        before_step();
        h.steps(1);
        eng::Image now = h.game().renderer->read_window_pixels();
        const std::size_t n = std::min(now.rgba.size(), last.rgba.size()) / 4;
        const auto* a = reinterpret_cast<const std::uint32_t*>(now.rgba.data());
        const auto* b = reinterpret_cast<const std::uint32_t*>(last.rgba.data());
        for (std::size_t i = 0; i < n; ++i) changed += a[i] != b[i];
        pixels += static_cast<std::int64_t>(n);
        last = std::move(now);
    }
    return pixels ? static_cast<double>(changed) / static_cast<double>(pixels) : 0;
}

struct Frames {
    std::string what;    // the frames as a reader of the table sees them
    double cpu_goal_ms;  // of the CPU time of every thread per frame
    double wall_goal_ms;
    int frames = 300;
    // At least this share of the window's pixels changes from frame to frame.
    double least_changing = 0.001;
};

// Times the frames, each after `before_step`, and reports both figures per frame.
inline void time_frames(benchmark::State& state, Harness& h, const Frames& f,
                        const std::function<void()>& before_step) {
    const double share = changing_share(h, 30, before_step);
    state.counters["changing_percent"] = share * 100;
    if (share < f.least_changing) {
        state.SkipWithError(("the frames hardly change: " + std::to_string(share * 100) + " % of the pixels").c_str());
        return;
    }
    double wall = 0, cpu = 0;
    for (auto _ : state) {
        const bench::ProcessTime time;
        for (int i = 0; i < f.frames; ++i) {
            before_step();
            h.steps(1);
        }
        wall = time.wall_seconds();
        cpu = time.cpu_seconds();
    }
    bench::report(state, "wall_ms", {f.what + ", wall time per frame", "ms", f.wall_goal_ms}, wall * 1000 / f.frames);
    bench::report(state, "cpu_ms", {f.what + ", CPU time of all threads per frame", "ms", f.cpu_goal_ms},
                  cpu * 1000 / f.frames);
}

}  // namespace room_bench
