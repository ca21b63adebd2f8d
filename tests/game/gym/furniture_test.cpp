// The gym's furniture played by touch: the pieces that want three taps in a
// row, the cups that do nothing, the punching bag and its weight, what a
// locker, a box and a bag bring out, and what counts as a tap.
#include "tests/game/gym/gym_fixture.h"

namespace {

using namespace gym_testing;

constexpr const char* emergence = "snd_burrowland_gym_subject_emergence";

TEST_F(Gym, ThreeTapsInARowOnTheRopeBringOutTheJumpers) {
    tap_piece(10);
    EXPECT_EQ(track(10), "10_open");
    EXPECT_EQ(env().tap_countdown[10], 2);
    tap_piece(10);
    tap_piece(10);
    EXPECT_EQ(env().tap_countdown[10], 0);
    EXPECT_TRUE(was_heard("hg_hint_1"));                   // something is coming
    EXPECT_EQ(times_heard("snd_burrowland_gym_rope"), 1);  // a wiggle is not started again while it plays
    EXPECT_EQ(item(12), nullptr);
    until_rest(10);
    EXPECT_EQ(track(10), "10_idle");
    ASSERT_NE(item(12), nullptr);
    EXPECT_EQ(step_heard(emergence), h.rt().step_number());
    EXPECT_EQ(item(12)->depth, -20);
    EXPECT_EQ(item(12)->image_xscale, 0);  // it grows
    // Three more taps in a row bring them out again: the next tap starts at 2 and takes the jumpers away.
    tap_piece(10);
    EXPECT_EQ(env().tap_countdown[10], 2);
    EXPECT_EQ(item(12), nullptr);
}

TEST_F(Gym, TwoTapsOnTheRopeAndOneOnTheHoopBringOutNothing) {
    tap_piece(10);
    tap_piece(10);
    tap_piece(11);
    EXPECT_EQ(env().tap_countdown[10], 3);
    EXPECT_EQ(env().tap_countdown[11], 2);
    tap_piece(10);
    EXPECT_EQ(env().tap_countdown[10], 2);
    until_rest(10);
    until_rest(11);
    EXPECT_EQ(item(12), nullptr);
    EXPECT_EQ(item(15), nullptr);
    EXPECT_FALSE(was_heard(emergence));
    EXPECT_FALSE(was_heard("hg_hint_1"));
}

TEST_F(Gym, TheCupsTwelveAndThirteenOpenNothingButTheirPressClosesTheOthers) {
    tap_piece(10);
    tap_piece(16);  // a bag without anything in it
    until_rest(16);
    ASSERT_EQ(track(16), "16_open_idle");
    const auto countdowns = env().tap_countdown;
    for (int cup : {12, 13}) {
        tap_piece(cup);
        EXPECT_EQ(track(cup), std::to_string(cup) + "_idle");
    }
    EXPECT_EQ(track(16), "16_close");
    EXPECT_EQ(env().tap_countdown, countdowns);
    EXPECT_FALSE(was_heard("snd_burrowland_gym_cup"));
    // The third cup brings out its ribbon on the third tap in a row.
    for (int i = 0; i < 3; ++i) tap_piece(14);
    until_rest(14);
    EXPECT_NE(item(14), nullptr);
    EXPECT_EQ(times_heard("snd_burrowland_gym_cup"), 1);
}

TEST_F(Gym, APressAndReleaseMoreThanThirtyUnitsApartIsNoTap) {
    const Point p = piece(0);
    h.down(p[0], p[1]);
    step();
    h.move(p[0] + 31, p[1] - 20);
    step();
    h.up();
    step();
    EXPECT_EQ(track(0), "0_close_idle");
    EXPECT_TRUE(env().click);  // the tap stays armed
    h.down(p[0], p[1]);
    step();
    h.move(p[0] + 30, p[1] - 30);
    step();
    h.up();
    step();
    EXPECT_EQ(track(0), "0_open");
    EXPECT_FALSE(env().click);
}

TEST_F(Gym, ThreeQuickTapsOnThePunchingBagBringOutTheWeightAtTheEndOfTheFirstSwing) {
    tap_piece(9);
    ASSERT_EQ(bag().skeleton_animation_get(), "action");
    tap_piece(9);
    const double frame = bag().skeleton_animation_get_frame();
    tap_piece(9);
    EXPECT_GT(bag().skeleton_animation_get_frame(), frame);  // the swing goes on
    EXPECT_EQ(times_heard("snd_burrowland_gym_punching_bag"), 1);
    EXPECT_EQ(env().tap_countdown[9], 0);
    EXPECT_TRUE(was_heard("hg_hint_1"));
    for (int i = 0; i < 100 && !item(13); ++i) {
        EXPECT_EQ(bag().skeleton_animation_get(), "action");
        step();
    }
    ASSERT_NE(item(13), nullptr);
    EXPECT_EQ(bag().skeleton_animation_get(), "idle");
    EXPECT_EQ(step_heard(emergence), h.rt().step_number());
    EXPECT_DOUBLE_EQ(item(13)->x, spot(13)[0]);
    // A tap that is not on the weight takes it away.
    tap_nothing();
    EXPECT_EQ(item(13), nullptr);
}

TEST_F(Gym, ALockersItemLiesBehindItsDoorUntilTheDoorHasClosed) {
    tap_piece(0);
    ASSERT_NE(item(6), nullptr);
    EXPECT_EQ(item(6)->depth, -5);
    EXPECT_DOUBLE_EQ(item(6)->image_xscale, 0.4);
    EXPECT_DOUBLE_EQ(item(6)->image_angle, 90);
    EXPECT_TRUE(was_heard("snd_burrowland_gym_locker_open"));
    until_rest(0);
    tap_nothing();
    EXPECT_EQ(track(0), "0_close");
    EXPECT_TRUE(was_heard("snd_burrowland_gym_locker_close"));
    EXPECT_NE(item(6), nullptr);
    until_rest(0);
    EXPECT_EQ(track(0), "0_close_idle");
    EXPECT_EQ(item(6), nullptr);
}

TEST_F(Gym, ABagsItemComesOutInFrontWhenItHasOpenedAndGoesWithTheNextPress) {
    tap_piece(15);
    EXPECT_EQ(item(10), nullptr);
    until_rest(15);
    ASSERT_NE(item(10), nullptr);
    EXPECT_EQ(item(10)->depth, -20);
    int steps = 0;
    for (; steps < 40 && item(10)->state == Item::State::increase_state; ++steps) step();
    EXPECT_EQ(steps, 9);  // 8 steps of 0.025 to 0.2, then it stops
    h.down(620, 540);
    step();
    EXPECT_EQ(item(10), nullptr);
    EXPECT_EQ(track(15), "15_close");
}

// A press on a piece of equipment closes every open piece but the one the
// pressed item came out of, with their sounds, as any press does.
TEST_F(Gym, APressOnAnItemClosesTheOtherOpenPieces) {
    tap_piece(15);
    until_rest(15);
    ASSERT_NE(item(10), nullptr);
    tap(on_item(0));  // the dumbbells
    EXPECT_EQ(track(15), "15_close");
    EXPECT_TRUE(was_heard("snd_burrowland_gym_bag_close"));
    EXPECT_EQ(item(10), nullptr);
    EXPECT_EQ(item(0)->state, Item::State::hide_state);
    until_exercise_over();
    // The roller pressed in its open bag keeps the bag open and goes to the hamster.
    tap_piece(15);
    until_rest(15);
    ASSERT_NE(item(10), nullptr);
    for (int i = 0; i < 20 && item(10)->state == Item::State::increase_state; ++i) step();
    tap(on_item(10));
    EXPECT_EQ(track(15), "15_open_idle");
    EXPECT_EQ(item(10)->state, Item::State::hide_state);
}

// The scooter's picture reaches over the rope's rectangle; where the picture is clear, the rope takes the tap.
TEST_F(Gym, AClearCornerOfTheScooterIsTheRopesButItsDeckIsTheScooters) {
    tap({705, 250});
    EXPECT_EQ(track(10), "10_open");
    EXPECT_EQ(item(2)->state, Item::State::free);
    EXPECT_FALSE(env().is_block_touch);
    until_rest(10);
    tap({690, 287});
    EXPECT_EQ(item(2)->state, Item::State::hide_state);
    EXPECT_EQ(env().tap_countdown[10], 2);  // a tap on an item is no tap on furniture
}

}  // namespace
