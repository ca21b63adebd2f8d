// Any bytes as a skeleton file next to a fixed atlas (the regions of the
// fixtures): an error or a skeleton, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/loader.h"

namespace {
// Holds regions of both fixture pages, so input grown from either kind of fixture can still find
// its pictures. The two spark entries share a name and differ by index.
constexpr std::string_view atlas =
    "parts.png\nsize: 64, 32\nbody\n bounds: 0, 0, 32, 16\nhead\n bounds: 32, 0, 8, 16\n"
    " offsets: 2, 4, 20, 20\n rotate: 90\n\n"
    "features.png\nsize: 256, 256\nsquare\n bounds: 0, 0, 100, 100\ncap\n bounds: 100, 0, 40, 20\n"
    "helmet\n bounds: 140, 0, 40, 20\nbody_explorer\n bounds: 180, 0, 50, 50\nflame01\n bounds: 0, 100, 10, 10\n"
    "flame02\n bounds: 10, 100, 10, 10\nflame03\n bounds: 20, 100, 10, 10\nflame04\n bounds: 30, 100, 10, 10\n"
    "spark\n bounds: 40, 100, 10, 10\n index: 1\nspark\n bounds: 50, 100, 10, 10\n index: 2\n";

// The caller keeps the state, so time runs on between calls: each adds 3 * 7 = 21 steps, and later
// skins are drawn at later moments.
void pose_and_draw(eng::skel::Skeleton& skeleton, eng::skel::AnimationState& state) {
    // Declared outside the loop so that the later steps refill buffers that are already in use.
    eng::skel::DrawList list;
    std::vector<eng::skel::HitPolygon> polygons;
    for (int step = 0; step < 3; ++step) {
        state.advance_steps(7);
        state.apply(skeleton);
        skeleton.update_world_transform();
        skeleton.draw_list(list);
        (void)skeleton.world_bounds();
        skeleton.bounding_boxes(polygons);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    using namespace eng::skel;
    const LoadResult result =
        load_skeleton(std::string_view(reinterpret_cast<const char*>(bytes), size), atlas, "fuzz");
    if (!result) return 0;
    const SkeletonData& data = *result.data;
    // A skeleton that loads must also pose and draw, in every skin and with its constraints.
    Skeleton skeleton(result.data);
    AnimationState state(result.data);
    for (size_t i = 0; i < data.animations.size() && i < 4; ++i)
        state.set_animation(static_cast<int>(i), data.animations[i].name, i % 2 == 0);
    pose_and_draw(skeleton, state);
    for (size_t i = 0; i < data.skins.size() && i < 3; ++i) {
        skeleton.set_skin(data.skins[i].name);
        pose_and_draw(skeleton, state);
    }
    if (data.skins.size() >= 2) skeleton.set_skins({data.skins[1].name, data.skins[0].name});
    for (const ConstraintData& c : data.constraints) skeleton.set_constraint_mix(c.name, 0.5f);
    pose_and_draw(skeleton, state);
    for (const SlotData& slot : data.slots) {
        for (const Skin& skin : data.skins) {
            for (const SkinAttachment& shown : skin.of_slot(data.find_slot(slot.name)))
                (void)skeleton.point(slot.name, shown.name);
        }
    }
    skeleton.set_to_setup_pose();
    pose_and_draw(skeleton, state);
    return 0;
}
