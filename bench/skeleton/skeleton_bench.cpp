// A skeleton the size of the kitchen's: 60 bones, 60 slots with regions, 29 tracks
// of four animations each (116), every animation a few bone and slot timelines
// with bezier curves over 1 to 2 seconds.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/loader.h"

namespace {

using namespace eng::skel;

constexpr int bone_count = 60;
constexpr int track_count = 29;
const char* const suffixes[] = {"_close_idle", "_open", "_open_idle", "_close"};

std::string num(double v) { return std::to_string(v); }

// Four numbers for each animated value in one flat array: bezier(2) gives eight, the same four
// twice.
std::string bezier(int values) {
    std::string curve = "[";
    for (int i = 0; i < values; ++i) curve += std::string(i ? "," : "") + "0.25,0.1,0.75,0.9";
    return curve + "]";
}

// One animation as a JSON member. Track 7 lasts 1 + 2 * 0.25 = 1.5 s and moves bones 1 + 14 % 59 =
// 15 and 16, and slot s15. Over the 29 tracks the first bone takes the odd numbers 1 to 57, so no
// two tracks touch the same bone and bone + 1 stays below bone_count. The root b0 is not animated.
std::string animation(int track, int kind) {
    const double duration = 1.0 + (track % 5) * 0.25;
    const int bone = 1 + (track * 2) % (bone_count - 1);
    std::string rotate, translate, scale, rgba;
    for (int key = 0; key < 4; ++key) {
        // Keys at none, a third, two thirds and the whole of the duration: 0, 0.5, 1 and 1.5 s for
        // track 7.
        const std::string time = num(duration * key / 3);
        const bool last = key == 3;
        // A curve shapes the way to the next key, so the last key has none. `values` counts the
        // channels: 1 for the angle, 2 for x and y, 4 for the colour.
        const auto with_curve = [&](const std::string& body, int values) {
            return "{\"time\":" + time + "," + body + (last ? "" : ",\"curve\":" + bezier(values)) + "}";
        };
        const std::string sep = key ? "," : "";
        rotate += sep + with_curve("\"value\":" + num(kind * 10 + key * 5), 1);
        translate += sep + with_curve("\"x\":" + num(key * 3) + ",\"y\":" + num(-key * 2), 2);
        scale += sep + with_curve("\"x\":" + num(1 + key * 0.1) + ",\"y\":1", 2);
        rgba += sep + with_curve("\"color\":\"ffffff" + std::string(key % 2 ? "80" : "ff") + "\"", 4);
    }
    return "\"" + std::to_string(track) + suffixes[kind] + "\":{\"bones\":{" + "\"b" + std::to_string(bone) +
           "\":{\"rotate\":[" + rotate + "],\"translate\":[" + translate + "]}," + "\"b" + std::to_string(bone + 1) +
           "\":{\"scale\":[" + scale + "]}}," + "\"slots\":{\"s" + std::to_string(bone) + "\":{\"rgba\":[" + rgba +
           "],\"attachment\":[{\"name\":\"r" + std::to_string(bone) + "\"},{\"time\":" + num(duration) +
           ",\"name\":\"r" + std::to_string(bone) + "\"}]}}}";
}

struct Files {
    std::string json, atlas;
};

Files kitchen_like() {
    Files f;
    f.atlas = "kitchen.png\nsize: 2048, 2048\nfilter: Linear, Linear\n";
    std::string bones = "{\"name\":\"b0\"}", slots, attachments;
    // b0 is the root and has no slot, so slots and regions start at 1. The parent i / 2 makes a
    // binary tree (b59 hangs from b29, then b14, b7, b3, b1, b0) and stands in the array before
    // its children.
    for (int i = 1; i < bone_count; ++i) {
        const std::string n = std::to_string(i);
        bones += ",{\"name\":\"b" + n + "\",\"parent\":\"b" + std::to_string(i / 2) + "\",\"x\":" + num(i * 1.5) +
                 ",\"y\":" + num(i % 7) + ",\"rotation\":" + num(i * 3) + "}";
        slots += std::string(i > 1 ? "," : "") + "{\"name\":\"s" + n + "\",\"bone\":\"b" + n + "\",\"attachment\":\"r" +
                 n + "\"}";
        attachments += std::string(i > 1 ? "," : "") + "\"s" + n + "\":{\"r" + n +
                       "\":{\"x\":4,\"y\":2,\"width\":60,\"height\":40}}";
        // Cells of 64 pixels, 30 to a row: r31 lies at 64, 64, and the rightmost, r29, ends at
        // 1856 + 60 = 1916, inside the 2048 page.
        f.atlas += "r" + n + "\n  bounds: " + std::to_string((i % 30) * 64) + ", " + std::to_string((i / 30) * 64) +
                   ", 60, 40\n";
    }
    std::string animations;
    for (int track = 0; track < track_count; ++track) {
        for (int kind = 0; kind < 4; ++kind)
            animations += std::string(track || kind ? "," : "") + animation(track, kind);
    }
    f.json = "{\"skeleton\":{\"spine\":\"4.1.24\"},\"bones\":[" + bones + "],\"slots\":[" + slots +
             "],\"skins\":[{\"name\":\"default\",\"attachments\":{" + attachments + "}}],\"animations\":{" +
             animations + "}}";
    return f;
}

// Built on the first call and then shared; the benchmarks call it before their loops, so making
// the text is not timed.
const Files& files() {
    static const Files f = kitchen_like();
    return f;
}

void BM_LoadKitchenSizedSkeleton(benchmark::State& state) {
    const Files& f = files();
    for (auto _ : state) {
        // The result dies at the end of each pass, so letting go of the skeleton is timed with
        // loading it.
        LoadResult result = load_skeleton(f.json, f.atlas, "kitchen");
        if (!result) state.SkipWithError(result.error.c_str());
        benchmark::DoNotOptimize(result.data);
    }
    state.counters["json_bytes"] = static_cast<double>(f.json.size());
}
BENCHMARK(BM_LoadKitchenSizedSkeleton)->Unit(benchmark::kMillisecond);

struct Kitchen {
    // Must stay the first member: members are initialised in the order of declaration, and the
    // other two are built from it.
    std::shared_ptr<const SkeletonData> data = load_skeleton(files().json, files().atlas, "kitchen").data;
    Skeleton skeleton{data};
    AnimationState tracks{data};
    // Each track plays one of its four animations, by track % 4: 0_close_idle, 1_open,
    // 2_open_idle, 3_close, 4_close_idle and so on. They loop, so the number of passes does not
    // matter.
    Kitchen() {
        for (int track = 0; track < track_count; ++track)
            tracks.set_animation(track, std::to_string(track) + suffixes[track % 4], true);
    }
};

void BM_Apply29TracksAndUpdateWorld(benchmark::State& state) {
    Kitchen k;
    for (auto _ : state) {
        // The order counts: time moves first, then the bones are posed for it, then the world
        // transforms follow from that pose.
        k.tracks.advance_steps(1);
        k.tracks.apply(k.skeleton);
        k.skeleton.update_world_transform();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Apply29TracksAndUpdateWorld)->Unit(benchmark::kMicrosecond);

// The tracks are never applied here, so each pass draws the same unmoved skeleton and the figure
// is draw_list's alone.
void BM_DrawList(benchmark::State& state) {
    Kitchen k;
    DrawList list;
    for (auto _ : state) {
        k.skeleton.draw_list(list);
        benchmark::DoNotOptimize(list.batches.data());
    }
}
BENCHMARK(BM_DrawList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
