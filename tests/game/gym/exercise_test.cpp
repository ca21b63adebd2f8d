// Exercising: a tap on a piece of equipment, its way out, the camera closing
// in on the hamster's exercise and going back, the starting equipment coming
// back, and the inspiration line of a visit.
#include "tests/game/gym/gym_fixture.h"

namespace {

using namespace gym_testing;

TEST_F(Gym, AWholeExercise) {
    const eng::View base = h.rt().view();
    Item& dumbbells = *item(0);
    const double y0 = dumbbells.y;
    tap(spot(0));
    EXPECT_EQ(dumbbells.state, Item::State::hide_state);
    EXPECT_TRUE(was_heard("tablet_sport_hamster_dumbbells"));
    EXPECT_TRUE(env().is_block_touch);
    EXPECT_EQ(hints().item_status[0], "found");
    // Up 12 units a step, fading near the top, then gone.
    const double risen = y0 - dumbbells.y;
    EXPECT_GT(risen, 0);
    EXPECT_EQ(std::fmod(risen, 12), 0);
    for (int i = 0; i < 20 && item(0); ++i) step();
    ASSERT_EQ(item(0), nullptr);
    const std::int64_t gone = h.rt().step_number();
    EXPECT_EQ(hamster().skeleton_animation_get(), "action_0");
    EXPECT_EQ(hamster().idx_item_sound, 0);
    EXPECT_EQ(step_heard("snd_ham_gym_act_0"), gone);
    EXPECT_TRUE(camera().is_zooming_camera);

    // Nothing takes a touch while the hamster exercises.
    tap(spot(1));
    EXPECT_EQ(item(1)->state, Item::State::free);
    step(30);
    EXPECT_LT(h.rt().view().width, base.width);  // closed in on the hamster
    EXPECT_FALSE(camera().is_zooming_camera);
    EXPECT_TRUE(env().is_block_touch);

    for (int i = 0; i < 200 && hamster().skeleton_animation_get() == "action_0"; ++i) step();
    EXPECT_EQ(hamster().skeleton_animation_get(), "idle_0");
    EXPECT_TRUE(camera().is_zooming_camera);  // on its way back
    // The dumbbells come back, from above, fading in.
    ASSERT_NE(item(0), nullptr);
    EXPECT_EQ(item(0)->state, Item::State::show_state);
    EXPECT_DOUBLE_EQ(item(0)->image_xscale, 0.3);
    EXPECT_DOUBLE_EQ(item(0)->y, y0 - 64);
    EXPECT_EQ(item(0)->image_alpha, 0);
    until_exercise_over();
    EXPECT_FALSE(env().is_block_touch);
    EXPECT_NEAR(h.rt().view().x, base.x, 1);
    EXPECT_NEAR(h.rt().view().width, base.width, 1);
    for (int i = 0; i < 40 && item(0)->state == Item::State::show_state; ++i) step();
    EXPECT_EQ(item(0)->state, Item::State::free);
    EXPECT_DOUBLE_EQ(item(0)->y, y0);
    EXPECT_EQ(item(0)->image_alpha, 1);
    EXPECT_FALSE(was_heard("hg_inspiration_1"));  // only after the second
}

// How many steps each kind of exit takes, from the press to the item's end.
struct ExitCase {
    int item;
    int slot;  // the piece to open first, or -1
    int steps;
};

class Exits : public Gym, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(Exits, EachItemLeavesInItsOwnWay) {
    const ExitCase& c = GetParam();
    if (c.slot >= 0) {
        tap_piece(c.slot);
        until_rest(c.slot);
    }
    ASSERT_NE(item(c.item), nullptr);
    tap(on_item(c.item));
    // The press was a step before the release; the item moved in that step already.
    const std::int64_t pressed = h.rt().step_number() - 1;
    for (int i = 0; i < 60 && item(c.item); ++i) step();
    EXPECT_EQ(item(c.item), nullptr);
    EXPECT_EQ(h.rt().step_number() - pressed + 1, c.steps);
}

INSTANTIATE_TEST_SUITE_P(Items, Exits,
                         ::testing::Values(ExitCase{0, -1, 6},    // up 64 at 12 a step
                                           ExitCase{1, -1, 15},   // up 64 at 7, then 5 fades
                                           ExitCase{2, -1, 15},   // 150 left at 10
                                           ExitCase{3, -1, 22},   // 120 left at 13, a pause of 4, 75 down at 10
                                           ExitCase{6, 0, 10}));  // 10 fades of 0.1

TEST_F(Gym, TheScooterRollsBackInFromTheRightEdge) {
    tap(on_item(2));
    for (int i = 0; i < 100 && hamster().is_idle(); ++i) step();
    for (int i = 0; i < 200 && !hamster().is_idle(); ++i) step();
    ASSERT_NE(item(2), nullptr);
    const Item& scooter = *item(2);
    const eng::SpriteSize size = h.rt().graphics().sprite_size(scooter.sprite_index);
    EXPECT_DOUBLE_EQ(scooter.x, h.g().view_x + h.g().game_width + size.width * scooter.image_xscale);
    EXPECT_DOUBLE_EQ(scooter.y, spot(2)[1]);
    double last = scooter.x;
    for (int i = 0; i < 100 && scooter.state == Item::State::show_state; ++i) {
        step();
        EXPECT_DOUBLE_EQ(scooter.x, std::max(spot(2)[0], last - 10));
        last = scooter.x;
    }
    EXPECT_EQ(scooter.state, Item::State::free);
    EXPECT_DOUBLE_EQ(scooter.x, spot(2)[0]);
}

TEST_F(Gym, EquipmentFromThePiecesDoesNotComeBack) {
    tap_piece(0);
    exercise_with(6);
    EXPECT_EQ(item(6), nullptr);
    EXPECT_EQ(hints().item_status[6], "found");
}

TEST_F(Gym, InspirationAfterTheSecondFourthAndSixthExerciseOnly) {
    std::vector<int> said_after;
    for (int n = 1; n <= 8; ++n) {
        const int before = times_heard("hg_inspiration_1");
        exercise_with(n % 2);
        for (int i = 0; i < 40 && item(n % 2)->state != Item::State::free; ++i) step();
        if (times_heard("hg_inspiration_1") > before) said_after.push_back(n);
    }
    EXPECT_EQ(said_after, (std::vector<int>{2, 4, 6}));
    EXPECT_TRUE(hamster().exercises.inter_flag);
    EXPECT_EQ(hamster().exercises.item_counter, 1);
}

}  // namespace
