// The kitchen's furniture played by touch: the window, the flowerpot, the
// cupboard with its boxes, and the food that comes and goes with a piece.
#include "tests/game/kitchen/kitchen_fixture.h"

namespace {

using namespace kitchen_testing;

TEST_F(Kitchen, TheWindowOpensOnEveryThirdTapAndTheFirstTwoStillCloseOthers) {
    tap_piece(27);  // a drawer without food
    ASSERT_EQ(track(27), "27_open");
    tap_piece(14);
    EXPECT_EQ(track(14), "14_close_idle");
    EXPECT_EQ(track(27), "27_close");
    tap_piece(14);
    EXPECT_EQ(track(14), "14_close_idle");
    EXPECT_FALSE(was_heard("snd_kitchen_shutters_open"));
    tap_piece(14);
    EXPECT_EQ(track(14), "14_open");
    EXPECT_TRUE(was_heard("snd_kitchen_shutters_open"));
    EXPECT_NE(food(18), nullptr);  // the lemon lies behind the shutters
    until_rest(14);
    tap_nothing();
    until_rest(14);
    ASSERT_EQ(track(14), "14_close_idle");
    // The count starts again from one.
    tap_piece(14);
    tap_piece(14);
    EXPECT_EQ(track(14), "14_close_idle");
    tap_piece(14);
    EXPECT_EQ(track(14), "14_open");
}

TEST_F(Kitchen, TheFlowerpotDropsThePepperOnEveryThirdShake) {
    for (int shake = 1; shake <= 3; ++shake) {
        tap_piece(19);
        EXPECT_EQ(track(19), "19_open") << shake;
        tap_piece(19);  // while it shakes: neither counted nor shaken again
        until_rest(19);
        EXPECT_EQ(track(19), "19_close_idle");
        EXPECT_EQ(env().count_click_flowerpot, shake);
        EXPECT_EQ(food(6) != nullptr, shake == 3) << shake;
        EXPECT_EQ(was_heard("hk_welcome_2"), shake == 3) << shake;
    }
    EXPECT_EQ(times_heard("snd_kitchen_leaves_open"), 3);
    // The flowerpot is never open: a tap elsewhere leaves the pepper lying.
    tap_nothing();
    EXPECT_NE(food(6), nullptr);
    tap_piece(27);
    EXPECT_EQ(food(6), nullptr);
}

TEST_F(Kitchen, TheBoxesInTheCupboardOpenOnlyWhileItIsOpen) {
    tap_piece(18);
    EXPECT_EQ(track(26), "26_open");
    EXPECT_EQ(track(18), "18_close_idle");
    until_rest(26);
    tap_piece(18);
    EXPECT_EQ(track(18), "18_open");
    EXPECT_EQ(track(26), "26_open_idle");
    EXPECT_TRUE(was_heard("snd_kitchen_box_open_open"));
    until_rest(18);
    EXPECT_NE(food(8), nullptr);  // the tomato comes out of the box
    tap_piece(25);
    EXPECT_EQ(track(25), "25_open");
    EXPECT_EQ(track(18), "18_close");
    EXPECT_EQ(track(26), "26_open_idle");
    EXPECT_TRUE(was_heard("snd_kitchen_box_open_close"));
}

TEST_F(Kitchen, FoodBehindAPieceIsThereAtFullSizeUntilThePieceHasClosed) {
    tap_piece(0);  // the fridge and its sushi
    Item* sushi = food(7);
    ASSERT_NE(sushi, nullptr);
    EXPECT_DOUBLE_EQ(sushi->image_xscale, 0.9);
    EXPECT_EQ(sushi->depth, -5);
    EXPECT_DOUBLE_EQ(sushi->x, env().x + 422);
    EXPECT_DOUBLE_EQ(sushi->y, env().y + 27.5);
    EXPECT_TRUE(env().is_block_touch);
    until_rest(0);
    EXPECT_FALSE(env().is_block_touch);
    tap_nothing();
    EXPECT_EQ(track(0), "0_close");
    EXPECT_NE(food(7), nullptr);
    until_rest(0);
    EXPECT_EQ(food(7), nullptr);
}

TEST_F(Kitchen, FoodInFrontGrowsAfterTheOpeningAndGoesWhenTheClosingStarts) {
    tap_piece(3);  // the drawer with the burger
    EXPECT_EQ(food(0), nullptr);
    h.up();
    step();
    until_rest(3);
    Item* burger = food(0);
    ASSERT_NE(burger, nullptr);
    EXPECT_EQ(burger->depth, -20);
    EXPECT_EQ(burger->image_xscale, 0);
    int steps = 0;
    for (; steps < 40 && burger->growing; ++steps) step();
    EXPECT_EQ(steps, 17);  // 16 steps of 0.025 to 0.4, then it stops
    EXPECT_DOUBLE_EQ(burger->image_xscale, 0.4);
    tap_nothing();
    EXPECT_EQ(food(0), nullptr);
}

TEST_F(Kitchen, OpeningAPieceRemovesHeldAndReturningFood) {
    tap_piece(3);
    until_rest(3);
    until_grown(0);
    Item& burger = *food(0);
    h.down(burger.x, burger.y);
    step();
    ASSERT_TRUE(burger.is_press);
    h.move(burger.x + 60, burger.y - 80);
    step();
    // A second finger opens another piece.
    h.tap(piece(27)[0], piece(27)[1], 1);
    step();
    EXPECT_EQ(food(0), nullptr);
    h.up();
    step();
    until_rest(3);

    tap_piece(3);
    until_rest(3);
    until_grown(0);
    drag(0, 700, 120);  // away from the hamster: it flies back
    ASSERT_NE(food(0), nullptr);
    ASSERT_TRUE(food(0)->is_back);
    tap_piece(27);
    EXPECT_EQ(food(0), nullptr);
}

TEST_F(Kitchen, ALyingFoodStaysButTakesNoTouchOnceAnotherPieceOpens) {
    tap_piece(0);
    until_rest(0);
    Item& sushi = *food(7);
    tap_piece(1);  // the freezer and its ice cream
    EXPECT_FALSE(sushi.mt_enable);
    ASSERT_NE(food(17), nullptr);
    EXPECT_TRUE(food(17)->mt_enable);
}

}  // namespace
