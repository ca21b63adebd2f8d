#pragma once
// What a loaded skeleton shows, as numbers to compare: for every animation (by
// name) at its first, second, middle and last frame, each bone's world
// transform and every vertex and index of the draw list. Included by this
// tree's benchmark and by the one built on a34de3c's loader, where the
// namespace eng::skel is renamed, so that each samples with its own loader.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/loader.h"
#include "stepper.h"

namespace eng::skel::samples {

// Every animation of the file (up to 29, by name) on a track of its own, looping.
class Tracks : public bench::Stepper {
public:
    explicit Tracks(std::shared_ptr<const SkeletonData> data) : data_(data), skeleton_(data), tracks_(data) {
        std::vector<std::string> names;
        for (const Animation& a : data->animations) names.push_back(a.name);
        std::sort(names.begin(), names.end());
        for (size_t i = 0; i < names.size() && i < 29; ++i) tracks_.set_animation(static_cast<int>(i), names[i], true);
    }
    void step() override {
        tracks_.advance_steps(1);
        tracks_.apply(skeleton_);
        skeleton_.update_world_transform();
        skeleton_.draw_list(list_);
    }

private:
    std::shared_ptr<const SkeletonData> data_;
    Skeleton skeleton_;
    AnimationState tracks_;
    DrawList list_;
};

inline std::unique_ptr<bench::Stepper> stepper(std::string_view json, std::string_view atlas) {
    const LoadResult loaded = load_skeleton(json, atlas, "bench");
    if (!loaded) return nullptr;
    return std::make_unique<Tracks>(loaded.data);
}

inline bool load(std::string_view json, std::string_view atlas) { return bool(load_skeleton(json, atlas, "bench")); }

inline std::optional<std::vector<float>> sample(std::string_view json, std::string_view atlas) {
    const LoadResult loaded = load_skeleton(json, atlas, "bench");
    if (!loaded) return std::nullopt;
    std::vector<std::string> names;
    for (const Animation& a : loaded.data->animations) names.push_back(a.name);
    std::sort(names.begin(), names.end());
    std::vector<float> out;
    DrawList list;
    for (const std::string& name : names) {
        Skeleton skeleton(loaded.data);
        AnimationState tracks(loaded.data);
        tracks.set_animation(0, name, true);
        const int frames = tracks.frame_count(0);
        for (const int frame : {0, 1, frames / 2, frames - 1}) {
            tracks.set_frame(0, frame);
            tracks.apply(skeleton);
            skeleton.update_world_transform();
            for (size_t b = 0; b < loaded.data->bones.size(); ++b) {
                const auto& p = skeleton.bone(static_cast<int>(b));
                out.insert(out.end(), {p.a, p.b, p.c, p.d, p.world_x, p.world_y});
            }
            skeleton.draw_list(list);
            for (size_t b = 0; b < list.count; ++b) {
                out.insert(out.end(), list.batches[b].vertices.begin(), list.batches[b].vertices.end());
                for (const int index : list.batches[b].indices) out.push_back(static_cast<float>(index));
            }
        }
    }
    return out;
}

}  // namespace eng::skel::samples
