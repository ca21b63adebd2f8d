// The attic's hamster: the seven old things painted on the wall and the
// floor, the mousetrap's third press, what every action says and plays, the
// inspiration line of a visit, and "wrong".
#include "tests/game/attic/attic_fixture.h"

namespace {

using namespace attic_testing;

// Drives the hamster through taps on painted things and checks its animation, its sounds and its
// counters. A tap starts an action, finish_action jumps close to its end and steps until the
// hamster idles, and only then are the results of a finished action read. Most tests depend on
// that order, because the found status and the inspiration line belong to the end of an action.
TEST_F(Attic, EachPaintedThingStartsItsActionWithItsLineAndItsSound) {
    for (const attic::ItemRect& r : attic::bbox_arr) {
        // One press doesn't set off the mousetrap, so it has a test of its own.
        if (r.item == attic::mousetrap_item) continue;
        const attic::Item& item = attic::items[static_cast<std::size_t>(r.item)];
        tap(painted(r.item));
        EXPECT_EQ(hamster().anim_idx, r.item);
        EXPECT_EQ(hamster_anim(), "action_" + std::to_string(r.item));
        EXPECT_TRUE(was_heard(item.voice)) << r.item;
        EXPECT_TRUE(was_heard(item.effect)) << r.item;
        EXPECT_EQ(hands(), 0);
        finish_action();
        EXPECT_EQ(hamster().anim_idx, -1);
        EXPECT_EQ(prompt().item_status[static_cast<std::size_t>(r.item)], "found");
    }
}

TEST_F(Attic, AnyThirdPressOnTheMousetrapSnapsIt) {
    tap(painted(attic::mousetrap_item));
    // A tap elsewhere doesn't reset the count, which still reaches 2 below; the presses needn't be
    // consecutive.
    tap(nothing());
    tap(painted(attic::mousetrap_item));
    EXPECT_TRUE(hamster().is_idle());
    EXPECT_FALSE(was_heard("snd_attic_mousetrap"));
    EXPECT_EQ(hamster().mousetrap_click_count, 2);
    tap(painted(attic::mousetrap_item));
    EXPECT_EQ(hamster_anim(), "action_10");
    EXPECT_TRUE(was_heard("item_10"));
    EXPECT_EQ(hamster().mousetrap_click_count, 0);
}

TEST_F(Attic, APaintedThingClosesTheFurnitureSilentlyAndTheSamovarHurriesDrawerSeven) {
    open(7);
    // One of the three releases the nest needs; the painted thing must wipe it, as the click_count
    // check shows.
    tap_piece(1);  // counted on the nest
    tap(painted(attic::samovar_item));
    EXPECT_EQ(anim(7), "close");
    EXPECT_DOUBLE_EQ(piece(7).image_speed, attic::front_drawer_fast_close);
    EXPECT_FALSE(was_heard("snd_attic_drawer_close"));
    EXPECT_EQ(piece(1).click_count, 0);
    until_rest(7);
    // The fast rate lasts for that one closing; left in place, it would also speed up the drawer's
    // next animation.
    EXPECT_DOUBLE_EQ(piece(7).image_speed, 1);
    EXPECT_EQ(piece(7).depth, -10);
    // Another action closes it at its own pace.
    finish_action();
    open(7);
    tap(painted(8));
    EXPECT_EQ(anim(7), "close");
    EXPECT_DOUBLE_EQ(piece(7).image_speed, 1);
}

TEST_F(Attic, TheInspirationLineFollowsTheSecondFourthAndSixthActionOnly) {
    std::vector<int> heard_after;
    // Repeating one item shows that actions are counted, not different things, and going on to
    // nine shows that the eighth stays silent.
    for (int action = 1; action <= 9; ++action) {
        const int before = times_heard(attic::inspiration_after_actions);
        tap(painted(8));
        finish_action();
        step();
        // Counts are compared because was_heard would stay true after the first time the line
        // plays.
        if (times_heard(attic::inspiration_after_actions) > before) heard_after.push_back(action);
    }
    EXPECT_EQ(heard_after, (std::vector<int>{2, 4, 6}));
    EXPECT_TRUE(hamster().actions.inter_flag);
}

TEST_F(Attic, AnActionEndingWhileTheCameraLeavesSaysNoInspirationLine) {
    tap(painted(8));
    finish_action();
    tap(painted(9));
    for (int i = 0; i < 400 && hamster_anim() == "action_9"; ++i) {
        // Goes back once fewer than 3 frames remain; the is_zooming test prevents a second call
        // while the camera is moving.
        if (hamster().skeleton_animation_get_frames() - hamster().skeleton_animation_get_frame() < 3 &&
            !h.g().is_zooming)
            h.back();
        step();
    }
    // The second action was still counted and would normally bring the line, so it is the leaving
    // that silences it.
    EXPECT_EQ(hamster().actions.item_counter, 2);
    EXPECT_FALSE(was_heard(attic::inspiration_after_actions));
}

TEST_F(Attic, ARefusalEndsInTheFirstIdle) {
    // Sets the animation directly, so no box has to be carried onto the hamster.
    hamster().skeleton_animation_set("wrong", 0, false);
    for (int i = 0; i < 200 && hamster_anim() == "wrong"; ++i) step();
    EXPECT_EQ(hamster_anim(), "idle_0");
}

TEST_F(Attic, TheIdlesFollowEachOther) {
    std::vector<std::string> seen{hamster_anim()};
    for (int i = 0; i < 600 && seen.size() < 5; ++i) {
        step();
        // Only changes are recorded, so an idle lasting many steps is one entry.
        if (hamster_anim() != seen.back()) seen.push_back(hamster_anim());
    }
    ASSERT_GE(seen.size(), 4u);
    for (std::size_t i = 1; i < seen.size(); ++i) {
        const int prev = seen[i - 1].back() - '0', next = seen[i].back() - '0';
        // The last character of the name is its number, so after idle_2 comes (2 + 1) % 3 = 0,
        // idle_0.
        EXPECT_EQ(next, (prev + 1) % 3) << seen[i - 1] << " then " << seen[i];
    }
}

}  // namespace
