// A step of each of the rooms' skeletons: every track advanced a step,
// applied, and the world transforms updated (no drawing). Every animation of
// the file plays looping on a track of its own, so that each of its curves is
// sampled; those that move nothing when played alone go on the lower tracks,
// so that the moving ones show on top. Before timing, each skeleton must
// really move from step to step: a file whose bones stand still (the garage's
// empty backdrop) is left out and named.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/support/goal.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/loader.h"

namespace {

using namespace eng::skel;

std::string read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<float> pose(const Skeleton& skeleton) {
    std::vector<float> out;
    for (size_t b = 0; b < skeleton.data().bones.size(); ++b) {
        const BonePose& p = skeleton.bone(static_cast<int>(b));
        out.insert(out.end(), {p.a, p.b, p.c, p.d, p.world_x, p.world_y});
    }
    return out;
}

// Whether some bone moves in the first two seconds of steps.
bool moves(Skeleton& skeleton, AnimationState& tracks) {
    const std::vector<float> first = pose(skeleton);
    for (int i = 0; i < 60; ++i) {
        tracks.advance_steps(1);
        tracks.apply(skeleton);
        skeleton.update_world_transform();
        const std::vector<float> now = pose(skeleton);
        for (size_t k = 0; k < now.size(); ++k) {
            if (std::fabs(now[k] - first[k]) > 1e-3f) return true;
        }
    }
    return false;
}

bool moves_alone(const std::shared_ptr<const SkeletonData>& data, const std::string& animation) {
    Skeleton skeleton(data);
    AnimationState tracks(data);
    tracks.set_animation(0, animation, true);
    return moves(skeleton, tracks);
}

struct Stepped {
    Skeleton skeleton;
    AnimationState tracks;

    explicit Stepped(const std::shared_ptr<const SkeletonData>& data) : skeleton(data), tracks(data) {
        std::vector<std::pair<bool, std::string>> order;
        for (const Animation& a : data->animations) order.emplace_back(moves_alone(data, a.name), a.name);
        std::sort(order.begin(), order.end());
        for (size_t i = 0; i < order.size(); ++i) tracks.set_animation(static_cast<int>(i), order[i].second, true);
    }
    void step() {
        tracks.advance_steps(1);
        tracks.apply(skeleton);
        skeleton.update_world_transform();
    }
};

// Microseconds a step, the median of rounds of `steps` steps.
double step_us(Stepped& s, int steps) {
    std::vector<double> rounds;
    for (int round = 0; round < 15; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < steps; ++i) s.step();
        benchmark::ClobberMemory();
        rounds.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
                         steps);
    }
    std::nth_element(rounds.begin(), rounds.begin() + 7, rounds.end());
    return rounds[7];
}

void register_skeletons() {
    // The rooms' skeletons (not the placeholder the game shows for one that fails
    // to load); bench/run gives both sides this tree's build, so that both step the same files.
    const char* build = std::getenv("BURROW_BENCH_BINARY_DIR");
    const std::filesystem::path assets =
        (build && *build ? std::filesystem::path(build) / "assets" : std::filesystem::path(BURROW_ASSETS)) /
        "burrow_land";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() == ".json" &&
            std::filesystem::exists(std::filesystem::path(path).replace_extension(".atlas")))
            files.push_back(path);
    }
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        const std::string name = std::filesystem::relative(path, assets).string();
        const LoadResult loaded =
            load_skeleton(read(path), read(std::filesystem::path(path).replace_extension(".atlas")), name);
        if (!loaded) {
            std::fprintf(stderr, "%s does not load: %s\n", name.c_str(), loaded.error.c_str());
            continue;
        }
        auto stepped = std::make_shared<Stepped>(loaded.data);
        if (!moves(stepped->skeleton, stepped->tracks)) {
            std::printf("%s stands still: left out\n", name.c_str());
            continue;
        }
        benchmark::RegisterBenchmark(("Goal/step/" + name).c_str(),
                                     [stepped, name](benchmark::State& state) {
                                         for (auto _ : state) {
                                             bench::report(state, "us",
                                                           {"a step of every track of " + name, "us", 0, 0.45},
                                                           step_us(*stepped, 2000));
                                         }
                                     })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    register_skeletons();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
