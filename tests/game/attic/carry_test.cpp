// What the finger carries in the attic: an item taken out of an open piece
// (onto the hamster, or back into its piece) and a lifted box (refused by the
// hamster, put back at once after a short tap, put down by another finger).
#include "tests/game/attic/attic_fixture.h"

namespace {

using namespace attic_testing;

// The item slots of piece `n` all show (true) or all are hidden (false).
testing::AssertionResult item_slots_shown(Piece& p, bool shown) {
    for (const char* slot : attic::get_item_slot_attic(p.index)) {
        const auto colour = p.skeleton()->slot_color(slot);
        if (!colour) return testing::AssertionFailure() << "no slot " << slot;
        if ((colour->a > 0.5f) != shown) return testing::AssertionFailure() << slot << " alpha " << colour->a;
    }
    return testing::AssertionSuccess();
}

TEST_F(Attic, AnItemDraggedOntoTheHamsterStartsItsActionAndClosesThePiece) {
    open(8);
    const Point from = on_piece(8);
    press(from);
    auto* item = drag_item();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->drag);
    EXPECT_EQ(item->depth, attic::drag_item_depth);
    EXPECT_EQ(item->x, from[0]);
    EXPECT_TRUE(item_slots_shown(piece(8), false));
    // It follows the finger and is taken the moment it is over the hamster, before the finger is lifted.
    move_to({560, 120});
    ASSERT_NE(drag_item(), nullptr);
    EXPECT_EQ(drag_item()->x, 560);
    move_to({hamster().x, hamster().y + 40});
    step();
    EXPECT_EQ(drag_item(), nullptr);
    EXPECT_EQ(hamster().anim_idx, 3);
    EXPECT_EQ(hamster_anim(), "action_3");
    EXPECT_TRUE(was_heard("item_4"));
    EXPECT_TRUE(was_heard("snd_attic_fan"));
    EXPECT_EQ(anim(8), "close");
    EXPECT_FALSE(was_heard("snd_attic_closet_close"));
    EXPECT_FALSE(piece(8).click);
    release();
    until_rest(8);
    EXPECT_TRUE(item_slots_shown(piece(8), true));
    EXPECT_EQ(anim(8), "close_idle");
}

TEST_F(Attic, DroppedElsewhereTheItemFliesBackAndShowsInItsPieceAgain) {
    open(10);
    const Point from = on_piece(10);
    press(from);
    move_to({850, 500});
    release();
    auto* item = drag_item();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->is_moving_back);
    EXPECT_TRUE(item_slots_shown(piece(10), false));
    for (int i = 0; i < 60 && drag_item(); ++i) step();
    EXPECT_EQ(drag_item(), nullptr);
    EXPECT_TRUE(item_slots_shown(piece(10), true));
    EXPECT_EQ(anim(10), "open_idle");
    EXPECT_TRUE(hamster().is_idle());
    // Let go where it was taken, it goes at once.
    press(from);
    ASSERT_NE(drag_item(), nullptr);
    release();
    EXPECT_EQ(drag_item(), nullptr);
    EXPECT_TRUE(item_slots_shown(piece(10), true));
}

// A child who touches the item again while it flies back, with the same
// finger or another: it flies on and lands in its piece, and the attic goes on
// answering.
TEST_F(Attic, AnItemTouchedWhileItFliesBackStillLandsInItsPiece) {
    for (const int finger : {0, 1}) {
        SCOPED_TRACE(finger == 0 ? "the same finger" : "a second finger");
        open(8);
        press(on_piece(8));
        move_to(nothing());
        release();
        auto* item = drag_item();
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->is_moving_back);
        step();
        // On the fan, one frame into its flight, on the floor where nothing else takes the touch.
        ASSERT_FALSE(on_painted_thing({item->x, item->y}));
        press({item->x, item->y}, finger);
        release(finger);
        for (int i = 0; i < 90 && drag_item(); ++i) step();
        EXPECT_EQ(drag_item(), nullptr);
        EXPECT_TRUE(item_slots_shown(piece(8), true));
        EXPECT_EQ(anim(8), "open_idle");
        EXPECT_FALSE(piece(8).click);
        // The fan can be taken out again and reaches the hamster.
        press(on_piece(8));
        ASSERT_NE(drag_item(), nullptr);
        move_to({hamster().x, hamster().y + 40});
        step();
        EXPECT_EQ(drag_item(), nullptr);
        EXPECT_EQ(hamster_anim(), "action_3");
        release();
        finish_action();
        until_rest(8);
    }
}

TEST_F(Attic, TheInkwellSaysItsNameAtFrame190EvenWhenAFrameIsSkipped) {
    open(7);
    press(on_piece(7));
    move_to({hamster().x, hamster().y + 40});
    step();
    ASSERT_EQ(hamster_anim(), "action_6");
    EXPECT_FALSE(was_heard("item_6"));
    EXPECT_TRUE(was_heard("snd_attic_inkwell"));
    release();
    hamster().image_speed = 3;  // 0, 3, ..., 189, 192: frame 190 never shows
    std::int64_t said = -1;
    double frame_then = 0;
    for (int i = 0; i < 100 && said < 0; ++i) {
        step();
        said = step_heard("item_6");
        frame_then = hamster().skeleton_animation_get_frame();
    }
    ASSERT_GE(said, 0);
    EXPECT_GE(frame_then, 190);
    EXPECT_LT(frame_then, 196);
    hamster().image_speed = 1;
    until_hamster_idle();
    EXPECT_EQ(times_heard("item_6"), 1);
}

TEST_F(Attic, ALiftedBoxCarriedOntoTheHamsterIsRefused) {
    const Point lift = lift_point(5);
    press(lift);
    auto* lifted = box();
    ASSERT_NE(lifted, nullptr);
    EXPECT_TRUE(lifted->drag);
    EXPECT_EQ(lifted->depth, attic::box_depth);
    EXPECT_FALSE(piece(5).visible);
    EXPECT_FALSE(piece(5).mt_enable);
    move_to({lift[0] - 60, lift[1] - 20});
    EXPECT_EQ(box()->x, lift[0] - 60);  // it keeps its offset to the finger
    move_to({hamster().x, hamster().y + 60});
    step();
    ASSERT_NE(box(), nullptr);
    EXPECT_TRUE(box()->is_moving_back);
    EXPECT_EQ(hamster_anim(), "wrong");
    for (int i = 0; i < 60 && box(); ++i) step();
    EXPECT_EQ(box(), nullptr);
    EXPECT_TRUE(piece(5).visible);
    EXPECT_TRUE(piece(5).mt_enable);
    EXPECT_FALSE(piece(5).click);
    release();
    until_hamster_idle();
    EXPECT_EQ(hamster_anim(), "idle_0");
    EXPECT_EQ(anim(5), "close_idle");
    // After its flight the next press lifts it again.
    press(lift);
    EXPECT_NE(box(), nullptr);
}

TEST_F(Attic, AShortTapOnABoxPutsItBackAtOnceAndTheNextTapOpensIt) {
    const Point lift = lift_point(2);
    tap(lift);
    EXPECT_EQ(box(), nullptr);
    EXPECT_TRUE(piece(2).visible);
    EXPECT_TRUE(piece(2).mt_enable);
    // The piece never saw the release: its press is still under way.
    EXPECT_TRUE(piece(2).click);
    EXPECT_EQ(anim(2), "close_idle");
    press(lift);
    EXPECT_EQ(box(), nullptr);  // the press is ignored
    release();
    EXPECT_EQ(anim(2), "open");
    EXPECT_TRUE(was_heard("snd_attic_box_open"));
}

TEST_F(Attic, ABoxLetGoNearItsPlaceGoesBackWithoutAFlight) {
    const Point lift = lift_point(4);
    press(lift);
    move_to({lift[0] + 10, lift[1] - 10});
    release();
    EXPECT_EQ(box(), nullptr);
    EXPECT_TRUE(piece(4).visible);
    // Further away than that it flies back.
    const Point other = lift_point(5);
    press(other);
    move_to({other[0] + 11, other[1]});
    release();
    ASSERT_NE(box(), nullptr);
    EXPECT_TRUE(box()->is_moving_back);
}

TEST_F(Attic, APressOnAnotherPieceWhileABoxIsLiftedPutsItDown) {
    const Point lift = lift_point(3);
    press(lift);
    ASSERT_NE(box(), nullptr);
    press(on_piece(8), 1);
    EXPECT_EQ(box(), nullptr);  // unmoved: put back at once
    EXPECT_TRUE(piece(3).visible);
    release(1);
    EXPECT_EQ(anim(8), "open");  // the second finger's release still opens its piece
    release(0);
}

TEST_F(Attic, WhileTheHamsterActsAPressMakesNeitherADragItemNorALiftedBox) {
    open(8);
    tap(painted(13));
    ASSERT_FALSE(hamster().is_idle());
    press(lift_point(5));
    EXPECT_EQ(box(), nullptr);
    release();
    // The box opened instead: a closed piece still opens on its release.
    EXPECT_EQ(anim(5), "open");
    until_rest(5);
    press(on_piece(5));
    EXPECT_EQ(drag_item(), nullptr);
    release();
}

TEST_F(Attic, NearTheBackButtonACarriedThingStaysAboveIt) {
    press(lift_point(4));
    move_to({10, 574});
    step();  // over the button's column now
    const auto* back = h.rt().first<game::obj_btnBack>();
    ASSERT_NE(back, nullptr);
    EXPECT_LT(box()->y, back->y);
    EXPECT_GE(box()->x, h.g().view_x);
    release();
}

}  // namespace
