// The gym's idle hint: after seven seconds without a touch the hand taps on
// a piece of equipment not used yet, first one lying about, then one inside
// a piece, then a hidden one.
#include <set>

#include "tests/game/gym/gym_fixture.h"

namespace {

using namespace gym_testing;

constexpr int kWait = 7 * 30;

TEST_F(Gym, TheHintComesSevenSecondsAfterTheLastTouchOnAnItemLyingAbout) {
    tap_nothing();
    const std::int64_t touched = h.rt().step_number() - 1;  // the press
    for (int i = 0; i < 400 && h.rt().count<Hand>() == 0; ++i) step();
    ASSERT_EQ(h.rt().count<Hand>(), 1);
    EXPECT_EQ(h.rt().step_number() - touched, kWait);  // seven seconds after the press's step
    const Hand& hand = *h.rt().first<Hand>();
    EXPECT_EQ(hand.depth, -1000);
    bool on_an_item = false;
    for (int i = 0; i < game::gym::starting_items; ++i) on_an_item |= hand.x == spot(i)[0] && hand.y == spot(i)[1];
    EXPECT_TRUE(on_an_item) << hand.x << "," << hand.y;
    tap_nothing();
    EXPECT_EQ(h.rt().count<Hand>(), 0);
}

struct TierCase {
    int first_unfound;  // every item before it is found
    std::set<int> hinted;
};

class HintTiers : public Gym, public ::testing::WithParamInterface<TierCase> {};

// The hand's place and mirroring for each item it may point at.
TEST_P(HintTiers, WhereTheHandPoints) {
    const TierCase& c = GetParam();
    for (int i = 0; i < c.first_unfound; ++i) hints().item_status[static_cast<std::size_t>(i)] = "found";
    std::set<int> seen;
    for (int round = 0; round < 24; ++round) {
        hints().event_user(0);
        Hand* hand = h.rt().first<Hand>();
        if (c.hinted.empty()) {
            EXPECT_EQ(hand, nullptr);
            return;
        }
        ASSERT_NE(hand, nullptr);
        int at = -1;
        for (int i = 0; i < game::gym::item_count; ++i) {
            const double dx = i == game::gym::item_weight ? -80 : 0, dy = dx;
            if (hand->x == spot(i)[0] + dx && hand->y == spot(i)[1] + dy) at = i;
        }
        ASSERT_TRUE(c.hinted.count(at)) << at;
        seen.insert(at);
        EXPECT_EQ(hand->image_xscale < 0, at == 4 || at == 7 || at == 8 || at == 9) << at;
        EXPECT_EQ(hand->image_yscale < 0, at == 4 || at == 13) << at;
        hand->destroy();
    }
    EXPECT_EQ(seen, c.hinted);
}

INSTANTIATE_TEST_SUITE_P(Tiers, HintTiers,
                         ::testing::Values(TierCase{0, {0, 1, 2, 3, 4, 5}}, TierCase{6, {6, 7, 8, 9, 10, 11}},
                                           TierCase{12, {12, 13, 14, 15}}, TierCase{16, {}}));

// A child taps where the hand tapped: for the equipment lying about, that point
// is on its picture, whose clear parts belong to the furniture behind.
class HandPoint : public Gym, public ::testing::WithParamInterface<int> {};

TEST_P(HandPoint, ATapThereTakesTheEquipment) {
    const int idx = GetParam();
    tap(spot(idx));
    ASSERT_NE(item(idx), nullptr);
    EXPECT_EQ(item(idx)->state, Item::State::hide_state) << idx;
}

INSTANTIATE_TEST_SUITE_P(LyingAbout, HandPoint, ::testing::Range(0, game::gym::starting_items));

TEST_F(Gym, NoHintWhileTheHamsterExercisesAndTheWaitStartsAgainAfter) {
    tap(spot(5));
    for (int i = 0; i < 100 && hamster().is_idle(); ++i) step();
    ASSERT_EQ(hamster().skeleton_animation_get(), "action_5");
    for (int i = 0; i < 400 && !hamster().is_idle(); ++i) {
        step();
        EXPECT_EQ(h.rt().count<Hand>(), 0);
    }
    const std::int64_t ended = h.rt().step_number();
    EXPECT_EQ(hints().prompt_counter, kWait);
    for (int i = 0; i < 400 && h.rt().count<Hand>() == 0; ++i) step();
    EXPECT_EQ(h.rt().step_number() - ended, kWait + 1);  // the exercise ended after that step's countdown
}

}  // namespace
