// The kitchen's hints: the tap hint after five idle seconds and where it
// points, and the drag hint of a lying food.
#include "tests/game/kitchen/kitchen_fixture.h"

namespace {

using namespace kitchen_testing;
using Prompt = game::obj_hamster_kitchen_prompt;
using DragPrompt = game::obj_hamster_kitchen_drag_prompt;

TEST_F(Kitchen, TheFirstTapHintComesFiveSecondsAfterTheZoom) {
    // The countdown runs from the camera's arrival; the house still grows out of sight meanwhile.
    for (int i = 0; i < 400 && h.rt().count<Prompt>() == 0;) step(), ++i;
    // The frames of the room before the zoom starts count too, so it comes a little sooner.
    const std::int64_t after = h.rt().step_number() - unblocked_at;
    EXPECT_GE(after, 5 * 30 - 3);
    EXPECT_LE(after, 5 * 30 + 2);
    const Prompt& hand = *h.rt().first<Prompt>();
    EXPECT_EQ(hand.depth, -210);
    // On a piece not opened yet, and never one of the hidden ones.
    bool on_candidate = false;
    for (int slot = 0; slot < game::kitchen::slot_count; ++slot) {
        if (slot == 14 || slot == 18 || slot == 19) continue;
        if (std::abs(piece(slot)[0] - hand.x) < 1e-9 && std::abs(piece(slot)[1] - hand.y) < 1e-9) on_candidate = true;
    }
    EXPECT_TRUE(on_candidate) << hand.x << "," << hand.y;
    tap_nothing();
    EXPECT_EQ(h.rt().count<Prompt>(), 0);
    EXPECT_EQ(hints().prompt_counter, 5 * 30 - 2);  // restarted by the press, two steps ago
}

TEST_F(Kitchen, TheHiddenPiecesAreHintedOnlyWhenEverythingElseWasOpened) {
    for (int slot = 0; slot < game::kitchen::slot_count; ++slot)
        if (slot != 14 && slot != 18 && slot != 19) hints().found(slot);
    step(5 * 30 + 2);
    ASSERT_EQ(h.rt().count<Prompt>(), 1);
    // The last hidden piece still closed wins: the flowerpot.
    EXPECT_DOUBLE_EQ(h.rt().first<Prompt>()->x, piece(19)[0]);
    EXPECT_DOUBLE_EQ(h.rt().first<Prompt>()->y, piece(19)[1]);
}

TEST_F(Kitchen, WithEveryPieceOpenedNoHandComes) {
    for (int slot = 0; slot < game::kitchen::slot_count; ++slot) hints().found(slot);
    for (int i = 0; i < 3 * (5 * 30 + 2); ++i) {
        step();
        ASSERT_EQ(h.rt().count<Prompt>(), 0) << "step " << i;
    }
}

struct DragHintCase {
    int slot;
    bool upside_down;
};

class DragHint : public Kitchen, public ::testing::WithParamInterface<DragHintCase> {};

TEST_P(DragHint, PressesOnTheFoodAndSlidesToTheMouth) {
    const DragHintCase& c = GetParam();
    const int idx = game::kitchen::furniture_slots[static_cast<std::size_t>(c.slot)].food;
    tap_piece(c.slot);
    until_rest(c.slot);
    Item& item = *food(idx);
    for (int i = 0; i < 400 && h.rt().count<DragPrompt>() == 0; ++i) step();
    ASSERT_EQ(h.rt().count<DragPrompt>(), 1);
    const DragPrompt& hand = *h.rt().first<DragPrompt>();
    EXPECT_EQ(hand.depth, -20000);
    EXPECT_DOUBLE_EQ(hand.x, item.x);
    EXPECT_EQ(hand.image_yscale < 0, c.upside_down);
    EXPECT_EQ(h.rt().count<Prompt>(), 0);  // no tap hint while a food lies about
    const eng::InstanceId id = hand.id();
    for (int i = 0; i < 300 && h.rt().exists(id) && !h.rt().first<DragPrompt>()->is_move; ++i) step();
    for (int i = 0; i < 300 && h.rt().exists(id) && h.rt().first<DragPrompt>()->is_move; ++i) step();
    ASSERT_TRUE(h.rt().exists(id));
    EXPECT_DOUBLE_EQ(h.rt().first<DragPrompt>()->x, hamster().x + 50);
    EXPECT_DOUBLE_EQ(h.rt().first<DragPrompt>()->y, hamster().y);
    // Pressing the food takes the hand away at once.
    h.down(item.x, item.y);
    step();
    EXPECT_FALSE(h.rt().exists(id));
}

INSTANTIATE_TEST_SUITE_P(Foods, DragHint,
                         ::testing::Values(DragHintCase{6, true}, DragHintCase{12, true}, DragHintCase{0, false}));

}  // namespace
