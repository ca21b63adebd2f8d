// Posing and drawing allocate nothing once a skeleton has run a few frames,
// constraints and clipping included: the operators new of this test program
// count what is allocated while a frame runs.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/skeleton/animation_state.h"
#include "tests/engine/skeleton/fixture.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Every form that allocates or frees with malloc, so that each pair matches
// (the array forms call these).
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size) {
    if (void* p = operator new(size, std::nothrow)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace eng::skel {
namespace {

TEST(Allocations, NonePerFrameWithConstraintsAndClipping) {
    for (const char* fixture :
         {"ik.json", "transform.json", "path.json", "clip.json", "deform.json", "sequence.json", "skins.json"}) {
        SCOPED_TRACE(fixture);
        const auto data = test::feature_data(fixture);
        Skeleton skeleton(data);
        AnimationState state(data);
        if (!data->animations.empty()) state.set_animation(0, data->animations[0].name, true);
        DrawList list;
        const auto frame = [&] {
            state.advance_steps(1);
            state.apply(skeleton);
            skeleton.update_world_transform();
            skeleton.draw_list(list);
        };
        for (int i = 0; i < 5; ++i) frame();
        const long before = allocations.load();
        for (int i = 0; i < 30; ++i) frame();
        EXPECT_EQ(allocations.load() - before, 0);
    }
}

}  // namespace
}  // namespace eng::skel
