// The garage's pieces played by touch: the hatch that opens on the fourth tap,
// one piece open at a time with a piece still opening turning back, the pail
// that springs shut, the bag that only puffs, and what waits while the
// hamster is busy.
#include "tests/game/garage/garage_fixture.h"

namespace {

using namespace garage_testing;
using game::garage::hatch;

TEST_F(Garage, TheHatchRattlesOnThreeTapsAndOpensOnTheFourth) {
    const std::int64_t start = h.rt().step_number();
    for (int tap = 1; tap <= 3; ++tap) {
        tap_piece(hatch);
        EXPECT_EQ(anim(hatch), "close_idle") << tap;
        EXPECT_EQ(piece(hatch).click_count, tap);
        EXPECT_EQ(piece(hatch).skeleton_animation_get(game::obj_hamster_garage_environment::rattle_track), "rattle");
    }
    EXPECT_EQ(heard_since("snd_garage_luke_close", start), 3);
    EXPECT_EQ(heard_since("snd_garage_luke_open", start), 0);
    tap_piece(hatch);
    EXPECT_EQ(anim(hatch), "open");
    EXPECT_EQ(piece(hatch).click_count, 0);
    EXPECT_EQ(heard_since("snd_garage_luke_open", start), 1);
    until(hatch, "open_idle");
}

TEST_F(Garage, ATapOnAnotherPieceBetweenStartsTheHatchsCountAgain) {
    tap_piece(hatch);
    tap_piece(hatch);
    tap_piece(1);  // the closet beside it opens, and the hatch forgets
    EXPECT_EQ(piece(hatch).click_count, 0);
    for (int tap = 1; tap <= 3; ++tap) tap_piece(hatch);
    EXPECT_EQ(anim(hatch), "close_idle");
    tap_piece(hatch);
    EXPECT_EQ(anim(hatch), "open");
    // Opening the hatch closed the closet.
    EXPECT_NE(anim(1).find("close"), std::string::npos);
}

TEST_F(Garage, APieceStillOpeningTurnsBackFromWhereItGotToWhenAnotherOpens) {
    tap_piece(8);
    step(4);
    ASSERT_EQ(anim(8), "open");
    const double opened = piece(8).skeleton_animation_get_frame();
    const std::int64_t before = h.rt().step_number();
    tap_piece(9);
    EXPECT_EQ(anim(9), "open");
    ASSERT_EQ(anim(8), "close");
    // The closing started as far from its end as the opening had got, two steps ago.
    const double frames = piece(8).skeleton_animation_get_frames();
    EXPECT_NEAR(piece(8).skeleton_animation_get_frame(), frames - opened + 2, 1e-6);
    EXPECT_EQ(heard_since("snd_garage_drawer_close", before), 0);  // turning back is silent
    until(8, "close_idle");

    // An open piece closes with its sound when another opens.
    until(9, "open_idle");
    const std::int64_t later = h.rt().step_number();
    tap_piece(12);
    EXPECT_EQ(anim(9), "close");
    EXPECT_EQ(heard_since("snd_garage_drawer_close", later), 1);
}

TEST_F(Garage, ThePailSpringsShutAndTheBagOnlyPuffs) {
    tap_piece(game::garage::spring_pail);
    EXPECT_EQ(anim(22), "open");
    for (int i = 0; i < 60 && anim(22) == "open"; ++i) step();
    EXPECT_EQ(anim(22), "close_idle");

    const std::int64_t start = h.rt().step_number();
    tap_piece(game::garage::puffing_bag);
    EXPECT_EQ(anim(25), "open");
    tap_piece(game::garage::puffing_bag);  // while it puffs: nothing
    // Another piece opening leaves the bag to finish its puff.
    tap_piece(8);
    EXPECT_EQ(anim(25), "open");
    until(25, "idle");
    EXPECT_EQ(heard_since("snd_garage_bag_open", start), 1);
    tap_piece(game::garage::puffing_bag);
    EXPECT_EQ(anim(25), "open");
    EXPECT_EQ(heard_since("snd_garage_bag_open", start), 2);
}

TEST_F(Garage, WhileTheHamsterActsAnOpenPieceKeepsItsItemAndDrawer18StaysShut) {
    tap(painted(1));  // the bat on the wall: a long action
    ASSERT_FALSE(hamster().is_idle());
    ASSERT_EQ(hamster().anim_idx, 0);
    open(14);  // a closed piece still opens
    tap_piece(14);
    EXPECT_EQ(anim(14), "open_idle");
    EXPECT_EQ(hamster().anim_idx, 0);
    tap_piece(game::garage::deep_drawer);
    EXPECT_EQ(anim(18), "close_idle");
    EXPECT_EQ(piece(18).depth, -13);
    // Idle again, the hamster takes the rod from the open drawer, which closes.
    until_idle();
    tap_piece(14);
    EXPECT_EQ(hamster().anim_idx, 8);
    EXPECT_EQ(anim(14), "close");
}

TEST_F(Garage, Drawer18ComesInFrontOfTheHamsterWhileOpen) {
    tap_piece(18);
    EXPECT_EQ(piece(18).depth, -40);
    until(18, "open_idle");
    tap_piece(18);  // the boat goes to the hamster and the drawer closes
    EXPECT_EQ(hamster().anim_idx, 1);
    until(18, "close_idle");
    EXPECT_EQ(piece(18).depth, -13);
}

}  // namespace
