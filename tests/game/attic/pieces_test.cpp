// The attic's pieces played by touch: the scene as it is built, opening on
// the release of a touch, one piece open at a time, the nest and the poster
// on the third release, drawer 7's depth and its refusals, the line at an
// opening, the cuckoo clock's triangle and the back button.
#include "tests/game/attic/attic_fixture.h"

#include "game/rooms/attic/obj_hamster_attic_camera.h"

namespace {

using namespace attic_testing;

TEST_F(Attic, TheSceneStandsAsItsTableSays) {
    EXPECT_EQ(h.rt().count<Piece>(), attic::piece_count);
    for (int n = 1; n <= attic::piece_count; ++n) {
        const auto [item, depth] = ctrl().environment_entry(n);
        EXPECT_EQ(piece(n).anim_idx, attic::piece(n).item) << n;
        EXPECT_EQ(item, attic::piece(n).item) << n;
        EXPECT_EQ(piece(n).depth, depth) << n;
        EXPECT_EQ(depth, attic::piece(n).depth) << n;
        EXPECT_EQ(anim(n), attic::piece(n).first_animation) << n;
        EXPECT_EQ(piece(n).x, hamster().x) << n;  // all at the room's centre
        EXPECT_EQ(piece(n).y, hamster().y) << n;
    }
    // Only pieces that stand apart from the plain ones are in the map.
    EXPECT_EQ(ctrl().environment_map.count("6"), 0u);
    EXPECT_EQ(ctrl().environment_map.at("4"), (std::pair<int, double>{1, -31}));
    ASSERT_EQ(ctrl().box_map.size(), 4u);
    EXPECT_EQ(ctrl().box_map.at("5"), (game::obj_hamster_attic_ctrl::LiftRect{388, 333, 50, 47}));
    const eng::RoomDef& room = h.rt().room_def(h.rt().room());
    EXPECT_EQ(hamster().x, room.width / 2);
    EXPECT_EQ(hamster().y, room.height / 2);
    EXPECT_EQ(hamster().depth, -30);
    EXPECT_EQ(prompt().anim_obj, hamster().id());
    EXPECT_EQ(hamster_anim().rfind("idle_", 0), 0u);
    EXPECT_TRUE(was_heard("snd_attic_bg"));
    EXPECT_TRUE(was_heard("attic_welcome_1"));
}

TEST_F(Attic, APieceOpensOnTheReleaseNotOnThePress) {
    const Point p = on_piece(8);
    press(p);
    step(5);
    EXPECT_EQ(anim(8), "close_idle");
    EXPECT_TRUE(piece(8).click);
    release();
    EXPECT_EQ(anim(8), "open");
    EXPECT_FALSE(piece(8).click);
    EXPECT_TRUE(was_heard("snd_attic_closet_open"));
}

TEST_F(Attic, ATouchThatEndsElsewhereOpensNothing) {
    press(on_piece(8));
    move_to(on_piece(10));
    release();
    step(3);
    EXPECT_EQ(anim(8), "close_idle");
    EXPECT_EQ(anim(10), "close_idle");
    EXPECT_FALSE(piece(8).click);  // the end of the touch cleared it, wherever it was
    // Nor does a touch that ends on a piece it did not start on.
    press(nothing());
    move_to(on_piece(8));
    release();
    EXPECT_EQ(anim(8), "close_idle");
}

TEST_F(Attic, OnlyOnePieceIsOpenAndAnOpeningOneTurnsBack) {
    open(8);
    tap_piece(10);
    EXPECT_EQ(anim(10), "open");
    EXPECT_EQ(anim(8), "close");
    EXPECT_TRUE(was_heard("snd_attic_closet_close"));
    step(3);
    const double opened = piece(10).skeleton_animation_get_frame();
    tap_piece(9);
    EXPECT_EQ(anim(9), "open");
    EXPECT_EQ(anim(10), "close");
    // Still opening, the safe closes from where it had got to, silently.
    EXPECT_NEAR(piece(10).skeleton_animation_get_frame(), piece(10).skeleton_animation_get_frames() - opened - 1, 1.01);
    EXPECT_FALSE(was_heard("snd_attic_safe_close"));
}

TEST_F(Attic, TheNestAndThePosterOpenOnTheThirdReleaseInARowSilentlyBefore) {
    for (int n : {1, 13}) {
        const std::string sound = attic::piece(n).sound;
        tap_piece(n);
        tap_piece(n);
        EXPECT_EQ(anim(n), "close_idle") << n;
        EXPECT_EQ(piece(n).click_count, 2) << n;
        EXPECT_FALSE(was_heard(sound)) << n;
        tap_piece(n);
        EXPECT_EQ(anim(n), "open") << n;
        EXPECT_EQ(piece(n).click_count, 0) << n;
        EXPECT_EQ(times_heard(sound), 1) << n;
    }
    // Another piece opening starts the count again.
    until_rest(1);
    tap_piece(1);
    tap_piece(1);
    ASSERT_EQ(piece(1).click_count, 2);
    tap_piece(6);
    EXPECT_EQ(piece(1).click_count, 0);
    until_rest(1);
    tap_piece(1);
    tap_piece(1);
    EXPECT_EQ(anim(1), "close_idle");
    // So does the hamster starting an action from its rectangles.
    until_rest(6);
    tap(painted(8));
    EXPECT_EQ(hamster_anim(), "action_8");
    EXPECT_EQ(piece(1).click_count, 0);
}

TEST_F(Attic, DrawerSevenComesInFrontWhileOpenAndStaysShutForThreeActions) {
    open(7);
    EXPECT_EQ(piece(7).depth, attic::front_drawer_open_depth);
    tap_piece(6);
    until_rest(7);
    EXPECT_EQ(anim(7), "close_idle");
    EXPECT_EQ(piece(7).depth, -10);
    for (int item : attic::front_drawer_shut_during) {
        hamster().start_action(item);
        step();
        tap_piece(7);
        EXPECT_EQ(anim(7), "close_idle") << item;
        EXPECT_EQ(piece(7).depth, -10) << item;
    }
    // Any other action leaves it free to open.
    hamster().start_action(8);
    step();
    tap_piece(7);
    EXPECT_EQ(anim(7), "open");
}

TEST_F(Attic, APieceWithAnItemSaysSoWhenItHasOpened) {
    until_quiet();
    open(9);  // nothing inside
    EXPECT_FALSE(was_heard("attic_inspiration_2"));
    open(8);
    EXPECT_TRUE(was_heard("attic_inspiration_2"));
    // Not over a line that is playing.
    open(10);
    EXPECT_EQ(times_heard("attic_inspiration_2"), 1);
}

TEST_F(Attic, TheClockComesOffTheWallOnlyInsideItsTriangle) {
    open(8);
    const auto [left, apex, right] = attic::clock_triangle;
    // Inside the clock's outline but outside the triangle: only the hints are reset.
    const Point corner{left.x + 4, apex.y + 6};
    ASSERT_EQ(piece_at(corner), &piece(12));
    prompt().prompt_counter = 10;
    tap(corner);
    EXPECT_EQ(anim(12), "idle");
    EXPECT_EQ(anim(8), "open_idle");
    EXPECT_EQ(prompt().prompt_counter, prompt().start_prompt_counter - 1);
    EXPECT_TRUE(hamster().is_idle());
    // Inside: the hamster takes it, says its name and every other piece closes.
    const Point face{apex.x, (apex.y + left.y) / 2 + 20};
    ASSERT_TRUE(game::in_clock_triangle(face[0], face[1]));
    tap(face);
    EXPECT_EQ(anim(12), "hide");
    EXPECT_EQ(hamster().anim_idx, attic::clock_item);
    EXPECT_EQ(hamster_anim(), "action_2");
    EXPECT_TRUE(was_heard("item_3"));
    EXPECT_TRUE(was_heard("snd_attic_cuckoo_clock"));
    EXPECT_EQ(anim(8), "close");
    until_rest(8);
    step(20);
    EXPECT_FALSE(piece(12).visible);
    // It comes back on the wall at the end of the action.
    finish_action();
    EXPECT_TRUE(piece(12).visible);
    EXPECT_EQ(anim(12), "show");
    until_rest(12);
    EXPECT_EQ(anim(12), "idle");
    EXPECT_EQ(prompt().item_status[attic::clock_item], "found");
}

TEST_F(Attic, AReleaseOnThePieceWhoseItemTheHamsterHoldsChangesNothing) {
    const Point face{370, 170};
    tap(face);
    ASSERT_EQ(hamster().anim_idx, attic::clock_item);
    const int hands_before = hands();
    prompt().prompt_counter = 10;
    press(face);  // the hamster resets the countdown on every press
    prompt().prompt_counter = 10;
    release();
    EXPECT_EQ(prompt().prompt_counter, 10);
    EXPECT_EQ(hands(), hands_before);
    EXPECT_FALSE(piece(12).click);  // the end of the touch cleared it
}

TEST_F(Attic, PressesAndReleasesWhileTheCameraZoomsDoNothing) {
    h.back();
    step();
    ASSERT_TRUE(h.g().is_zooming);
    tap(on_piece(8));
    tap(painted(8));
    EXPECT_EQ(anim(8), "close_idle");
    EXPECT_TRUE(hamster().is_idle());
}

TEST_F(Attic, TheBackButtonSilencesTheVoiceLinesAndLeaves) {
    ASSERT_TRUE(speaking(attic::welcome_line));
    h.back();
    step();
    EXPECT_FALSE(speaking(attic::welcome_line));
    EXPECT_TRUE(h.rt().first<game::obj_hamster_attic_camera>()->is_zooming_camera ||
                h.rt().first<game::obj_hamster_attic_camera>()->need_scale_cover == -1);
    for (int i = 0; i < 200 && h.room() == "rm_hamster_attic"; ++i) step();
    EXPECT_NE(h.room(), "rm_hamster_attic");
}

}  // namespace
