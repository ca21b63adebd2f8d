// The mixer's speed: the CPU that 16 streams cost in real time, and how soon
// the first samples of a sound not yet open reach the mix.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <random>
#include <thread>

#include "bench/support/goal.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "tests/engine/audio/ogg_fixture.h"

namespace eng::audio {
namespace {

// Music-like stereo content (chords and some noise), which costs a decoder more than a pure sine.
std::vector<float> music(double seconds, int rate, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> noise(-0.05f, 0.05f);
    const auto frames = static_cast<std::size_t>(seconds * rate);
    std::vector<float> out(frames * 2);
    const double base = 110.0 * (1.0 + seed % 7 / 7.0);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double chord = std::sin(2 * M_PI * base * t) + std::sin(2 * M_PI * base * 1.25 * t) +
                             std::sin(2 * M_PI * base * 1.5 * t) + 0.5 * std::sin(2 * M_PI * base * 4.01 * t);
        out[i * 2] = static_cast<float>(0.15 * chord) + noise(random);
        out[i * 2 + 1] = static_cast<float>(0.15 * chord * (0.5 + 0.5 * std::sin(t))) + noise(random);
    }
    return out;
}

double process_cpu_seconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// 16 looping 44.1 kHz streams (the argument: 1 mono, 2 stereo), mixed by SDL's
// dummy driver in real time; the counter is the whole process's CPU over wall time.
void BM_Mix16StreamsRealTime(benchmark::State& state) {
    const int channels = static_cast<int>(state.range(0));
    eng::log::set_quiet(true);
    fixture::TempDir dir;
    Mixer mixer{MixerOptions{.backend = Backend::dummy_device}};
    for (unsigned i = 0; i < 16; ++i) {
        auto samples = music(3.0, 44100, i);
        if (channels == 1) {
            for (std::size_t f = 0; f < samples.size() / 2; ++f) samples[f] = samples[f * 2];
            samples.resize(samples.size() / 2);
        }
        const auto path = dir.add("music" + std::to_string(i) + ".ogg", samples, channels, 44100);
        mixer.play(mixer.open_stream(path), 10, true);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // past the first fill of every ring
    double cpu = 0.0, wall = 0.0;
    for (auto _ : state) {
        const double cpu_start = process_cpu_seconds();
        const auto wall_start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(3));
        cpu += process_cpu_seconds() - cpu_start;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
    }
    state.counters["cpu_percent_of_one_core"] = 100.0 * cpu / wall;
    state.counters["playing"] = static_cast<double>(mixer.playing().size());
    state.counters["device_rate"] = mixer.device_rate();
}
BENCHMARK(BM_Mix16StreamsRealTime)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

// 16 stereo music-like 44.1 kHz streams mixed by SDL's dummy driver in real
// time, `seconds` long each and looping, measured for three seconds after
// `settle` seconds: the whole process's CPU over wall time.
double percent_of_a_core_for_16_streams(double seconds, double settle) {
    eng::log::set_quiet(true);
    fixture::TempDir dir;
    Mixer mixer{MixerOptions{.backend = Backend::dummy_device}};
    for (unsigned i = 0; i < 16; ++i)
        mixer.play(mixer.open_stream(dir.add("music" + std::to_string(i) + ".ogg", music(seconds, 44100, i), 2, 44100)),
                   10, true);
    std::this_thread::sleep_for(std::chrono::duration<double>(settle));
    const double cpu_start = process_cpu_seconds();
    const auto wall_start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const double cpu = process_cpu_seconds() - cpu_start;
    return 100.0 * cpu / std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
}

// Loops of three seconds, once each has gone round: short sounds are decoded once.
void BM_Mix16StereoLoopsGoal(benchmark::State& state) {
    double percent = 0;
    for (auto _ : state) percent = percent_of_a_core_for_16_streams(3.0, 3.5);
    bench::report(state, "cpu_percent",
                  {"16 stereo music-like loops of 3 s mixed, after their first round", "% of a core", 5}, percent);
}
BURROW_GOAL_BENCHMARK(BM_Mix16StereoLoopsGoal);

// Streams of twelve seconds, too long to be kept: decoded all the while they play.
void BM_Mix16StereoStreamsGoal(benchmark::State& state) {
    double percent = 0;
    for (auto _ : state) percent = percent_of_a_core_for_16_streams(12.0, 0.3);
    bench::report(state, "cpu_percent",
                  {"16 stereo music-like streams of 12 s mixed, decoded as they play", "% of a core", 5}, percent);
}
BURROW_GOAL_BENCHMARK(BM_Mix16StereoStreamsGoal);

// From the play of a name not yet open (open_stream, then play) to its first
// non-silent samples coming out of the mix function.
void BM_PlayToFirstSamples(benchmark::State& state) {
    eng::log::set_quiet(true);
    fixture::TempDir dir;
    const auto path = dir.add("snd_first.ogg", music(2.0, 44100, 3), 2, 44100);
    Mixer mixer{MixerOptions{.backend = Backend::manual}};
    std::vector<float> out(64 * 2);
    double worst = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const StreamId stream = mixer.open_stream(path);
        mixer.play(stream, 10, false);
        bool heard = false;
        while (!heard) {
            mixer.mix(out.data(), 64);
            for (const float v : out) heard = heard || v != 0.0f;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds);
        mixer.close_stream(stream);
        mixer.advance_steps(1);
    }
    state.counters["worst_ms"] = worst * 1000.0;
}
BENCHMARK(BM_PlayToFirstSamples)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same through SDL's dummy driver: until the device's callback has mixed the
// first samples into its buffer (the instance's position moves), including the
// wait for the callback's next period.
void BM_PlayToDeviceBuffer(benchmark::State& state) {
    eng::log::set_quiet(true);
    fixture::TempDir dir;
    const auto path = dir.add("snd_first.ogg", music(2.0, 44100, 3), 2, 44100);
    Mixer mixer{MixerOptions{.backend = Backend::dummy_device}};
    double worst = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const StreamId stream = mixer.open_stream(path);
        const PlayId play = mixer.play(stream, 10, false);
        while (mixer.playing().at(0).position_seconds == 0.0) std::this_thread::yield();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds);
        mixer.stop(play);
        mixer.close_stream(stream);
    }
    state.counters["worst_ms"] = worst * 1000.0;
}
BENCHMARK(BM_PlayToDeviceBuffer)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

// The part of the above that runs on the game thread: the header and length read of open_stream.
void BM_OpenStream(benchmark::State& state) {
    fixture::TempDir dir;
    const auto path = dir.add("snd_open.ogg", music(2.0, 44100, 5), 2, 44100);
    Mixer mixer{MixerOptions{.backend = Backend::test}};
    for (auto _ : state) {
        const StreamId stream = mixer.open_stream(path);
        benchmark::DoNotOptimize(stream);
        mixer.close_stream(stream);
    }
}
BENCHMARK(BM_OpenStream)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace eng::audio

BENCHMARK_MAIN();
