// A whole meal played on two games at once, one drawing every frame whole and
// one drawing only what changed since the last: every frame, from the house
// screen through the entry zoom, the drawer, the drag and the meal, must show
// the same pixels in both windows.
#include <gtest/gtest.h>

#include "game/rooms/kitchen/obj_hamster_kitchen_hamster.h"
#include "tests/game/support/twin_games.h"

namespace {

using testing_support::Harness;

TEST(FrameSavings, AWholeMealLooksTheSameAsWhenEveryFrameIsDrawnWhole) {
    testing_support::TwinGames games;
    bool ate = false;
    const auto watch = [&](Harness& g) {
        if (auto* hamster = g.rt().first<game::obj_hamster_kitchen_hamster>())
            ate = ate || hamster->skeleton_animation_get() == "ham_0";
    };
    // Into the kitchen by its picture on the house screen, then the drawer with
    // the burger, the burger carried to the hamster's mouth, and the meal.
    games.steps(40);
    games.each([](Harness& g) { g.tap(369, 369); });
    games.steps(90);
    ASSERT_EQ(games.saving().room(), "rm_hamster_kitchen");
    games.each([](Harness& g) { g.tap(362, 359); });
    games.steps(36);
    games.each([](Harness& g) { g.down(359, 361); });
    games.steps(2);
    games.each([](Harness& g) { g.move(450, 380); });
    games.steps(2);
    games.each([](Harness& g) { g.move(562, 397); });
    games.steps(2);
    games.each([](Harness& g) { g.up(); });
    games.steps(190, watch);
    EXPECT_TRUE(ate);
}

}  // namespace
