// What the house rooms share: the visit's counter of actions, the hint tiers,
// the cue at a frame and the idle countdowns.
#include <gtest/gtest.h>

#include <set>

#include "game/rooms/common/frame_cue.h"
#include "game/rooms/common/idle_countdown.h"
#include "game/rooms/common/item_hints.h"
#include "game/rooms/common/visit_counter.h"

namespace {

// Counting goes on to sixteen, well past the sixth action, so a line that came due again later
// would show up in the list.
TEST(VisitCounter, InspirationAfterTheSecondFourthAndSixthActionOnly) {
    game::VisitCounter c;
    std::vector<int> due;
    for (int action = 1; action <= 16; ++action)
        if (c.count(false)) due.push_back(action);
    EXPECT_EQ(due, (std::vector<int>{2, 4, 6}));
    EXPECT_TRUE(c.inter_flag);
}

TEST(VisitCounter, NoLineWhileTheCameraZooms) {
    game::VisitCounter c;
    c.count(false);
    EXPECT_FALSE(c.count(true));
    EXPECT_EQ(c.item_counter, 2);
    // The counter goes up during the zoom too, so the line due at action 2 is lost and not made up
    // at action 3. The next one comes at action 4.
    EXPECT_FALSE(c.count(false));
    EXPECT_TRUE(c.count(false));
}

TEST(ItemHints, FirstInPlainSightThenInsideThenHidden) {
    eng::Random random(5);
    std::vector<std::string> status{"hidden", "closed", "opened", "found", "opened", "closed"};
    std::set<int> picked;
    // A single draw could not show that both opened items can come up, so fifty draws are gathered
    // in a set. The fixed seed makes them the same on each run.
    for (int i = 0; i < 50; ++i) picked.insert(game::pick_hint_item(status, random));
    EXPECT_EQ(picked, (std::set<int>{2, 4}));
    status[2] = status[4] = "found";
    picked.clear();
    for (int i = 0; i < 50; ++i) picked.insert(game::pick_hint_item(status, random));
    EXPECT_EQ(picked, (std::set<int>{1, 5}));
    status[1] = status[5] = "found";
    // Just the hidden item 0 is left, so one draw settles it. Once that is found too, the result
    // is -1, which must not be used as an index.
    EXPECT_EQ(game::pick_hint_item(status, random), 0);
    status[0] = "found";
    EXPECT_EQ(game::pick_hint_item(status, random), -1);
}

// The kitchen's hidden pieces come one after another from the end of its
// table, drawing nothing from the random generator.
TEST(ItemHints, HiddenItemsFromTheLastTakeTheLastStillHidden) {
    eng::Random random(5), untouched(5);
    std::vector<std::string> status{"found", "hidden", "found", "hidden", "hidden", "found"};
    for (const int expected : {4, 3, 1}) {
        const int item = game::pick_hint_item(status, random, game::HiddenOrder::from_the_last);
        EXPECT_EQ(item, expected);
        status[static_cast<std::size_t>(item)] = "found";
    }
    EXPECT_EQ(game::pick_hint_item(status, random, game::HiddenOrder::from_the_last), -1);
    EXPECT_EQ(random.irandom(1000000), untouched.irandom(1000000));
}

TEST(FrameCue, FiresOnceAtOrPastItsFrameEvenWhenTheFrameIsSkipped) {
    game::FrameCue cue;
    EXPECT_FALSE(cue.reached(500));  // not armed
    cue.arm(190);
    EXPECT_FALSE(cue.reached(188.5));
    EXPECT_TRUE(cue.reached(190.5));  // 190 itself was never seen
    // Firing uses the cue up: later frames give false until arm is called again.
    EXPECT_FALSE(cue.reached(191));
    cue.arm(10);
    EXPECT_TRUE(cue.reached(10));
    cue.arm(200);
    EXPECT_FALSE(cue.reached(199.9));
    // A shortfall of 0.00002 still counts as reached, while 0.1 on the line before does not.
    EXPECT_TRUE(cue.reached(199.99998));  // frame 200 as a clock in seconds reads it
}

TEST(IdleCountdown, BelowZeroFiresOnTheNPlusSecondCallToZeroOnTheNPlusFirst) {
    int below = 3, to_zero = 3;
    int calls_below = 0, calls_to_zero = 0;
    // Both loops count the call that returns true as well. Starting from 3 that makes 5 calls here
    // and 4 below, so swapping the two helpers shifts a wait by one step.
    do ++calls_below;
    while (!game::count_down_below_zero(below));
    do ++calls_to_zero;
    while (!game::count_down_to_zero(to_zero));
    EXPECT_EQ(calls_below, 5);
    EXPECT_EQ(calls_to_zero, 4);
}

}  // namespace
