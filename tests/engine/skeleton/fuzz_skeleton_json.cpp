// Any bytes as a skeleton file next to a fixed atlas: an error or a skeleton, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/loader.h"

namespace {
constexpr std::string_view atlas =
    "parts.png\nsize: 64, 32\nbody\n bounds: 0, 0, 32, 16\nhead\n bounds: 32, 0, 8, 16\n"
    " offsets: 2, 4, 20, 20\n rotate: 90\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    using namespace eng::skel;
    const LoadResult result =
        load_skeleton(std::string_view(reinterpret_cast<const char*>(bytes), size), atlas, "fuzz");
    if (!result) return 0;
    // A skeleton that loads must also pose and draw.
    Skeleton skeleton(result.data);
    AnimationState state(result.data);
    for (size_t i = 0; i < result.data->animations.size() && i < 4; ++i)
        state.set_animation(static_cast<int>(i), result.data->animations[i].name, i % 2 == 0);
    DrawList list;
    for (int step = 0; step < 3; ++step) {
        state.advance_steps(7);
        state.apply(skeleton);
        skeleton.update_world_transform();
        skeleton.draw_list(list);
        (void)skeleton.world_bounds();
    }
    return 0;
}
