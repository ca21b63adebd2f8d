// The garage's hints: the first hand seven seconds into the room over an item
// in plain sight, mirrored where the table says; then inside furniture, then
// behind the hatch, then none; the wait pausing while the hamster acts.
#include "tests/game/garage/garage_fixture.h"

namespace {

using namespace garage_testing;

void mark_found(game::prompt_controller_garage& p, const char* status) {
    for (std::string& s : p.item_status)
        if (s == status) s = "found";
}

TEST_F(Garage, TheFirstHandComesSevenSecondsIntoTheRoomOverAThingInPlainSight) {
    for (int i = 0; i < 400 && hands() == 0; ++i) step();
    ASSERT_EQ(hands(), 1);
    // The wait starts with the room and runs through the zoom: the 211th step of the room shows it.
    EXPECT_EQ(h.rt().step_number() - created_at, 7 * 30 + 1);
    const game::obj_gym_prompt& hand = *h.rt().first<game::obj_gym_prompt>();
    EXPECT_EQ(hand.depth, -1000);
    bool on_item = false;
    for (const auto& item : game::garage::items) {
        if (hand.x != item.hint.x || hand.y != item.hint.y) continue;
        on_item = true;
        EXPECT_EQ(item.hint.tier, game::HintTier::opened);
        EXPECT_EQ(hand.image_xscale < 0, item.hint.mirror_x);
        EXPECT_EQ(hand.image_yscale < 0, item.hint.mirror_y);
    }
    EXPECT_TRUE(on_item) << hand.x << "," << hand.y;
}

TEST_F(Garage, TheHintsGoFromPlainSightToFurnitureToTheHatchAndThenStop) {
    game::prompt_controller_garage& p = prompt();
    const struct {
        const char* found_first;
        const char* next;
    } tiers[] = {{"opened", "closed"}, {"closed", "hidden"}};
    for (const auto& tier : tiers) {
        mark_found(p, tier.found_first);
        for (int round = 0; round < 4; ++round) {
            p.show_hint();
            const game::obj_gym_prompt& hand = *h.rt().first<game::obj_gym_prompt>();
            bool matches = false;
            for (const auto& item : game::garage::items)
                if (hand.x == item.hint.x && hand.y == item.hint.y)
                    matches = game::first_state(item.hint.tier) == std::string(tier.next);
            EXPECT_TRUE(matches) << tier.next << " " << hand.x << "," << hand.y;
            game::remove_hint_hands(h.rt());
            step();
        }
    }
    mark_found(p, "hidden");
    p.show_hint();
    EXPECT_EQ(hands(), 0);
    step(2 * 7 * 30 + 4);
    EXPECT_EQ(hands(), 0);
}

TEST_F(Garage, TheWaitPausesWhileTheHamsterActsAndGoesOnAfterwards) {
    step(30);
    const int before = prompt().prompt_counter;
    tap(painted(0));  // the tap on the wall: leaves the hints alone
    ASSERT_FALSE(hamster().is_idle());
    const int acting = prompt().prompt_counter;
    EXPECT_LE(before - acting, 2);
    step(120);
    EXPECT_EQ(prompt().prompt_counter, acting);
    EXPECT_EQ(hands(), 0);
    until_idle();
    step(10);
    EXPECT_EQ(prompt().prompt_counter, acting - 10);
    // A tap on a piece takes a showing hand away and starts the wait again.
    prompt().show_hint();
    tap_piece(8);
    EXPECT_EQ(hands(), 0);
    EXPECT_EQ(prompt().prompt_counter, prompt().start_prompt_counter - 2);
}

}  // namespace
