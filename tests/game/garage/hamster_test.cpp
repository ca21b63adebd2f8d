// The garage's hamster and its items: a hand-over from a piece of furniture,
// from a loose thing and from a picture on the wall, each with its sound and
// its line once at its frame; the loose thing coming back; box 3's pieces
// going behind the hamster and back; what the busy hamster refuses.
#include "tests/game/garage/garage_fixture.h"

namespace {

using namespace garage_testing;
using game::garage::items;

struct HandOver {
    const char* what;
    int item;
    int piece;  // -1: the painted item's rectangle
    int rect;
};

class HandOvers : public Garage, public ::testing::WithParamInterface<HandOver> {};

TEST_P(HandOvers, TheActionPlaysItsSoundAndItsLineOnceAtItsFrame) {
    const HandOver& c = GetParam();
    const game::garage::Item& item = items[static_cast<std::size_t>(c.item)];
    if (c.piece >= 0 && piece(c.piece).row().kind != game::garage::Kind::loose) open(c.piece);
    const std::int64_t before = h.rt().step_number();
    tap(c.piece < 0 ? painted(c.rect) : centre(c.piece));
    EXPECT_EQ(hamster().anim_idx, c.item);
    EXPECT_EQ(hamster().skeleton_animation_get(), "action_" + std::to_string(c.item));
    EXPECT_EQ(heard_since(item.effect, before), 1);
    until_idle();
    EXPECT_EQ(heard_since(item.voice, before), 1);
    // The action and its sound start in the step of the press, which the tap does not watch:
    // the sound is noted one step later. The line comes as many steps after the start as its frame says.
    EXPECT_EQ(step_heard(item.voice) - (step_heard(item.effect) - 1), item.voice_frame);
    EXPECT_EQ(prompt().item_status[static_cast<std::size_t>(c.item)], "found");
    EXPECT_EQ(hamster().anim_idx, -1);
    EXPECT_EQ(hamster().skeleton_animation_get(), "idle_0");
}

INSTANTIATE_TEST_SUITE_P(Garage, HandOvers,
                         ::testing::Values(HandOver{"box4_burner", 10, 4, -1},
                                           HandOver{"drawer13_flashlight", 14, 13, -1},
                                           HandOver{"loose28_mower", 12, 28, -1}, HandOver{"wall_tap", 13, -1, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Garage, TheLineComesOnceEvenIfTheClockSkipsItsFrame) {
    hamster().image_speed = 2;  // frames 0, 2, 4, ...: 115 itself never shows
    open(7);
    const std::int64_t given = h.rt().step_number();
    tap_piece(7);
    ASSERT_EQ(hamster().anim_idx, 7);
    until_idle();
    EXPECT_EQ(heard_since(items[7].voice, given), 1);
}

TEST_F(Garage, ALooseThingGoesToTheHamsterAndComesBackWhenItIsDone) {
    tap_piece(26);
    EXPECT_EQ(anim(26), "hide");
    EXPECT_EQ(hamster().anim_idx, 6);
    until(26, "idle");
    EXPECT_FALSE(piece(26).visible);
    until_idle();
    EXPECT_TRUE(piece(26).visible);
    EXPECT_EQ(anim(26), "show");
    until(26, "idle");
    // Used again, it plays again; it stays found.
    tap_piece(26);
    EXPECT_EQ(hamster().anim_idx, 6);
    EXPECT_EQ(prompt().item_status[6], "found");
}

// While the hamster has a loose thing, a tap on its empty place is a tap on
// the room all the same: the hint hand goes, the wait starts again and the
// hatch's count starts again; nothing behind it opens.
TEST_F(Garage, ATapWhereALooseThingWasBeforeItCameBackResetsTheHintsAndTheHatch) {
    const std::array<double, 2> spot = centre(26);
    tap_piece(26);
    until(26, "idle");
    ASSERT_FALSE(piece(26).visible);
    tap_piece(23);
    tap_piece(23);
    ASSERT_EQ(piece(23).click_count, 2);
    prompt().show_hint();
    ASSERT_EQ(hands(), 1);
    prompt().prompt_counter = 100;
    std::vector<std::string> before;
    h.rt().each<Piece>([&](Piece& p) { before.push_back(p.skeleton_animation_get()); });
    tap(spot);
    EXPECT_EQ(piece(23).click_count, 0);
    EXPECT_EQ(hands(), 0);
    EXPECT_EQ(prompt().prompt_counter, prompt().start_prompt_counter);
    std::vector<std::string> after;
    h.rt().each<Piece>([&](Piece& p) { after.push_back(p.skeleton_animation_get()); });
    EXPECT_EQ(after, before);
    EXPECT_EQ(hamster().anim_idx, 6);
}

TEST_F(Garage, TheBroomOfBox3SweepsInFrontOfTheFrontPiecesUntilItIsDone) {
    open(3);
    tap_piece(3);
    ASSERT_EQ(hamster().anim_idx, 2);
    EXPECT_EQ(piece(28).depth, -25);
    EXPECT_EQ(piece(4).depth, -26);
    EXPECT_EQ(piece(7).depth, -26);
    until_idle(900);
    EXPECT_EQ(piece(28).depth, -41);
    EXPECT_EQ(piece(4).depth, -42);
    EXPECT_EQ(piece(7).depth, -42);
}

TEST_F(Garage, TheBusyHamsterRefusesMoreAndThePieceOfItsItemOnlyResetsTheHints) {
    open(13);
    tap_piece(13);  // the flashlight
    ASSERT_EQ(hamster().anim_idx, 14);
    until(13, "close_idle");
    step(40);
    ASSERT_EQ(hands(), 0);
    prompt().show_hint();
    ASSERT_EQ(hands(), 1);
    prompt().prompt_counter = 100;
    tap_piece(13);  // its drawer, while the torch is in use: the hand goes, the wait starts again, nothing opens
    EXPECT_EQ(hands(), 0);
    EXPECT_EQ(prompt().prompt_counter, prompt().start_prompt_counter);  // and stands still while the hamster acts
    EXPECT_EQ(anim(13), "close_idle");
    tap(painted(1));  // the bat: refused while acting
    tap_piece(27);    // a loose thing: stays where it is
    EXPECT_EQ(anim(27), "idle");
    EXPECT_EQ(hamster().anim_idx, 14);
}

TEST_F(Garage, APressOnAPaintedItemClosesTheFurnitureAndLeavesTheHintsAlone) {
    open(9);
    tap_piece(10);
    step(3);
    ASSERT_EQ(anim(10), "open");
    prompt().prompt_counter = 100;
    tap(painted(0));
    EXPECT_EQ(hamster().anim_idx, 13);
    EXPECT_NE(anim(9).find("close"), std::string::npos);  // closing since 10 began to open
    EXPECT_EQ(anim(10), "close");                         // still opening: it turned back
    EXPECT_EQ(prompt().prompt_counter, 100);              // not restarted, and standing still from the press on
}

}  // namespace
