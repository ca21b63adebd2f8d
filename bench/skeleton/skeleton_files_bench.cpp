// Every skeleton we have, loaded from memory (JSON and atlas text) and drawn:
// each of the game's files (a folder of many pieces as one row), the test
// fixtures and a generated file of many skins and linked meshes
// (many_skins.h). The draw list is timed on each game skeleton in its setup
// pose and at the middle of each animation.
//
// bench/run --against REV gives both sides this tree's folders
// (BURROW_BENCH_SOURCE_DIR, BURROW_BENCH_BINARY_DIR), so that both load and
// draw the same files.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/skeleton/many_skins.h"
#include "bench/support/goal.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/loader.h"

namespace {

namespace fs = std::filesystem;
using namespace eng::skel;

struct File {
    std::string name, json, atlas;
};

// Files shown as one row of the table.
struct Row {
    std::string name;
    std::vector<File> files;
};

std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

fs::path folder(const char* bench_variable, const char* own_variable) {
    for (const char* name : {bench_variable, own_variable}) {
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return ".";
}

// The skeletons below `root`, named by their path after `prefix`, each with
// the first atlas it loads with: its own beside it, its folder's
// "features.atlas" or none (a file of bones alone). A file that loads with
// none (one made to fail) is left out. A folder of more than four is one row.
std::vector<Row> skeletons_below(const fs::path& root, const std::string& prefix) {
    std::map<std::string, std::vector<File>> by_folder;
    if (!fs::is_directory(root)) return {};
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::path& path = entry.path();
        if (path.extension() != ".json") continue;
        const std::string json = read(path);
        const std::string name = prefix + fs::relative(path, root).generic_string();
        std::optional<std::string> atlas;
        for (const fs::path& candidate :
             {fs::path(path).replace_extension(".atlas"), path.parent_path() / "features.atlas"}) {
            if (!atlas && fs::exists(candidate) && load_skeleton(json, read(candidate), name)) atlas = read(candidate);
        }
        if (!atlas && load_skeleton(json, "", name)) atlas = "";
        if (!atlas) {
            std::fprintf(stderr, "%s does not load: left out\n", name.c_str());
            continue;
        }
        const std::string folder = prefix + fs::relative(path.parent_path(), root).generic_string() + "/";
        by_folder[folder].push_back({name, json, *atlas});
    }
    std::vector<Row> rows;
    for (auto& [name, files] : by_folder) {
        std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.name < b.name; });
        if (files.size() > 4) {
            rows.push_back({name + " (" + std::to_string(files.size()) + " files)", std::move(files)});
        } else {
            for (File& f : files) rows.push_back({f.name, {std::move(f)}});
        }
    }
    return rows;
}

// Seconds per call of `f`: the median of 15 rounds of calls that take about
// 5 ms each, so that a moment of load on the machine stays out of it.
double seconds_per_call(const std::function<void()>& f) {
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    f();
    const double once = std::chrono::duration<double>(clock::now() - start).count();
    const int calls = std::max(1, static_cast<int>(0.005 / std::max(once, 1e-9)));
    std::vector<double> rounds;
    for (int round = 0; round < 15; ++round) {
        const auto begin = clock::now();
        for (int i = 0; i < calls; ++i) f();
        rounds.push_back(std::chrono::duration<double>(clock::now() - begin).count() / calls);
    }
    std::nth_element(rounds.begin(), rounds.begin() + 7, rounds.end());
    return rounds[7];
}

bool loads(const Row& row, std::string& error) {
    for (const File& f : row.files) {
        const LoadResult result = load_skeleton(f.json, f.atlas, f.name);
        if (!result) {
            error = result.error;
            return false;
        }
    }
    return true;
}

void load_row(benchmark::State& state, const Row* row_pointer) {
    const Row& row = *row_pointer;
    std::string error;
    if (!loads(row, error)) return state.SkipWithError(error.c_str());
    for (auto _ : state) {
        const double seconds = seconds_per_call([&row] {
            for (const File& f : row.files) benchmark::DoNotOptimize(load_skeleton(f.json, f.atlas, f.name));
        });
        const std::string what = row.files.size() > 1 ? "loading every skeleton of " : "loading ";
        bench::report(state, "ms", {what + row.name, "ms", 0, 0.6}, seconds * 1e3);
    }
}

// The skeleton in its setup pose and at the middle frame of each animation.
std::vector<std::unique_ptr<Skeleton>> poses(const std::shared_ptr<const SkeletonData>& data) {
    std::vector<std::unique_ptr<Skeleton>> out;
    out.push_back(std::make_unique<Skeleton>(data));
    out.back()->update_world_transform();
    for (const Animation& a : data->animations) {
        auto skeleton = std::make_unique<Skeleton>(data);
        AnimationState tracks(data);
        tracks.set_animation(0, a.name, true);
        tracks.set_frame(0, tracks.frame_count(0) / 2);
        tracks.apply(*skeleton);
        skeleton->update_world_transform();
        out.push_back(std::move(skeleton));
    }
    return out;
}

void draw_list_row(benchmark::State& state, const Row* row_pointer) {
    const Row& row = *row_pointer;
    std::vector<std::unique_ptr<Skeleton>> posed;
    // One list for all, as the renderer keeps.
    DrawList list;
    for (const File& f : row.files) {
        LoadResult loaded = load_skeleton(f.json, f.atlas, f.name);
        if (!loaded) return state.SkipWithError(loaded.error.c_str());
        size_t triangles = 0;
        for (auto& skeleton : poses(loaded.data)) {
            skeleton->draw_list(list);
            for (size_t b = 0; b < list.count; ++b) triangles += list.batches[b].indices.size() / 3;
            posed.push_back(std::move(skeleton));
        }
        // A skeleton that draws nothing would time an empty loop.
        if (triangles == 0) return state.SkipWithError((f.name + " draws nothing").c_str());
    }
    for (auto _ : state) {
        const double seconds = seconds_per_call([&] {
            for (const auto& skeleton : posed) skeleton->draw_list(list);
            benchmark::DoNotOptimize(list.batches.data());
        });
        const std::string what = row.files.size() > 1 ? "a draw list of the skeletons of " : "a draw list of ";
        bench::report(state, "us", {what + row.name + ", mean over its poses", "us", 0, 0.65},
                      seconds * 1e6 / static_cast<double>(posed.size()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const fs::path source = folder("BURROW_BENCH_SOURCE_DIR", "BURROW_SOURCE_DIR");
    const fs::path build = folder("BURROW_BENCH_BINARY_DIR", "BURROW_BINARY_DIR");
    static const std::vector<Row> game = skeletons_below(build / "assets" / "burrow_land", "");
    if (game.empty()) {
        std::fprintf(stderr, "no skeletons below %s/assets/burrow_land: build the assets first\n", build.c_str());
        return 1;
    }
    static std::vector<Row> others =
        skeletons_below(source / "tests" / "engine" / "skeleton", "tests/engine/skeleton/");
    const bench::SkeletonText many = bench::many_skins_skeleton();
    others.push_back(
        Row{"a generated file of many skins and linked meshes (" + std::to_string(many.json.size() / 1024) + " KB)",
            {File{"many_skins", many.json, many.atlas}}});
    for (const Row& row : game) {
        benchmark::RegisterBenchmark(("Goal/load/" + row.name).c_str(), load_row, &row)->Iterations(1);
        benchmark::RegisterBenchmark(("Goal/draw_list/" + row.name).c_str(), draw_list_row, &row)->Iterations(1);
    }
    for (const Row& row : others)
        benchmark::RegisterBenchmark(("Goal/load/" + row.name).c_str(), load_row, &row)->Iterations(1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
