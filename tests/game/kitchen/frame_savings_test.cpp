// A whole meal played on two games at once, one drawing every frame whole and
// one drawing only what changed since the last: every frame, from the house
// screen through the entry zoom, the drawer, the drag and the meal, must show
// the same pixels in both windows.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/rooms/kitchen/obj_hamster_kitchen_hamster.h"
#include "tests/game/support/harness.h"

namespace {

using testing_support::Harness;
using testing_support::HarnessOptions;
namespace fs = std::filesystem;

std::unique_ptr<Harness> kitchen_game(bool redraw_all) {
    HarnessOptions o;
    o.draw = true;
    o.window_w = 1024;
    o.window_h = 575;
    o.redraw_all = redraw_all;
    auto h = std::make_unique<Harness>(o);
    const fs::path generated = fs::path(std::getenv("BURROW_BINARY_DIR")) / "assets";
    for (const auto& entry : fs::directory_iterator(generated))
        fs::create_symlink(entry.path(), h->assets() / entry.path().filename());
    h->boot();
    return h;
}

TEST(FrameSavings, AWholeMealLooksTheSameAsWhenEveryFrameIsDrawnWhole) {
    auto saving = kitchen_game(false), whole = kitchen_game(true);
    Harness* games[] = {saving.get(), whole.get()};
    int frame = 0;
    bool ate = false;
    const auto wait = [&](int steps) {
        for (int i = 0; i < steps; ++i, ++frame) {
            for (Harness* g : games) g->steps(1);
            if (auto* hamster = saving->rt().first<game::obj_hamster_kitchen_hamster>())
                ate = ate || hamster->skeleton_animation_get() == "ham_0";
            const eng::Image a = saving->game().renderer->read_window_pixels();
            const eng::Image b = whole->game().renderer->read_window_pixels();
            ASSERT_FALSE(a.empty());
            ASSERT_TRUE(a.rgba == b.rgba) << "frame " << frame << " in " << saving->room();
        }
    };
    const auto each = [&](auto touch) {
        for (Harness* g : games) touch(*g);
    };
    // Into the kitchen by its picture on the house screen, then the drawer with
    // the burger, the burger carried to the hamster's mouth, and the meal.
    wait(40);
    each([](Harness& g) { g.tap(369, 369); });
    wait(90);
    ASSERT_EQ(saving->room(), "rm_hamster_kitchen");
    each([](Harness& g) { g.tap(362, 359); });
    wait(36);
    each([](Harness& g) { g.down(359, 361); });
    wait(2);
    each([](Harness& g) { g.move(450, 380); });
    wait(2);
    each([](Harness& g) { g.move(562, 397); });
    wait(2);
    each([](Harness& g) { g.up(); });
    wait(190);
    EXPECT_TRUE(ate);
}

}  // namespace
