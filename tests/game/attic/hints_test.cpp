// The attic's hints: seven seconds without a touch bring the hand over an
// old machine not found yet, first those in plain sight, then those inside
// furniture, then those behind repeated taps; never while something is
// carried or the hamster acts.
#include "tests/game/attic/attic_fixture.h"

#include "game/house/obj_gym_prompt.h"

namespace {

using namespace attic_testing;

constexpr int kWait = 7 * 30;

// Where the hand of the first hint stands, or nothing.
std::optional<Point> hand_at(eng::Runtime& rt) {
    const auto* hand = rt.first<game::obj_gym_prompt>();
    if (!hand) return std::nullopt;
    return Point{hand->x, hand->y};
}

int item_at(const Point& p) {
    for (int i = 0; i < attic::item_count; ++i)
        if (attic::hints[static_cast<std::size_t>(i)].x == p[0] && attic::hints[static_cast<std::size_t>(i)].y == p[1])
            return i;
    return -1;
}

TEST_F(Attic, SevenSecondsWithoutATouchBringTheHandOverAThingInPlainSight) {
    tap(nothing());  // a press anywhere starts the wait again
    for (int i = 0; i < kWait - 3 && !hand_at(h.rt()); ++i) step();
    EXPECT_FALSE(hand_at(h.rt()));
    for (int i = 0; i < 5 && !hand_at(h.rt()); ++i) step();
    const auto at = hand_at(h.rt());
    ASSERT_TRUE(at);
    const int item = item_at(*at);
    ASSERT_GE(item, 0);
    EXPECT_EQ(prompt().item_status[static_cast<std::size_t>(item)], "opened");
    EXPECT_EQ(h.rt().first<game::obj_gym_prompt>()->depth, -1000);
    EXPECT_GT(h.rt().first<game::obj_gym_prompt>()->image_xscale, 0);  // never mirrored
}

TEST_F(Attic, TheHandGoesIntoTheFurnitureOnceEverythingInSightIsFoundAndLastBehindTheTaps) {
    for (std::string& s : prompt().item_status)
        if (s == "opened") s = "found";
    prompt().event_user(game::prompt_controller::show_hint_event);
    auto at = hand_at(h.rt());
    ASSERT_TRUE(at);
    EXPECT_EQ(prompt().item_status[static_cast<std::size_t>(item_at(*at))], "closed");
    for (std::string& s : prompt().item_status)
        if (s == "closed") s = "found";
    h.rt().each<game::obj_gym_prompt>([](game::obj_gym_prompt& p) { p.destroy(); });
    prompt().event_user(game::prompt_controller::show_hint_event);
    at = hand_at(h.rt());
    ASSERT_TRUE(at);
    EXPECT_EQ(prompt().item_status[static_cast<std::size_t>(item_at(*at))], "hidden");
    for (std::string& s : prompt().item_status) s = "found";
    h.rt().each<game::obj_gym_prompt>([](game::obj_gym_prompt& p) { p.destroy(); });
    step(kWait + 5);
    EXPECT_EQ(hands(), 0);
}

TEST_F(Attic, NoHandWhileADragItemOrALiftedBoxIsHeld) {
    open(8);
    press(on_piece(8));
    ASSERT_NE(drag_item(), nullptr);
    const int counter = prompt().prompt_counter;
    step(kWait * 2);
    EXPECT_EQ(hands(), 0);
    EXPECT_EQ(prompt().prompt_counter, counter);
    release();
    for (int i = 0; i < 60 && drag_item(); ++i) step();
    press(lift_point(4));
    ASSERT_NE(box(), nullptr);
    step(kWait * 2);
    EXPECT_EQ(hands(), 0);
    release();
}

TEST_F(Attic, APressOffThePiecesPostponesTheHandButLeavesOneThatShows) {
    prompt().event_user(game::prompt_controller::show_hint_event);
    ASSERT_EQ(hands(), 1);
    prompt().prompt_counter = 5;
    tap(nothing());
    EXPECT_EQ(hands(), 1);
    EXPECT_GT(prompt().prompt_counter, prompt().start_prompt_counter - 5);
    // A touch that reaches a piece takes it away.
    press(on_piece(9));
    EXPECT_EQ(hands(), 0);
    release();
}

TEST_F(Attic, TheCountdownPausesWhileTheHamsterActs) {
    tap(painted(11));
    const int counter = prompt().prompt_counter;
    step(60);
    EXPECT_EQ(prompt().prompt_counter, counter);
    EXPECT_EQ(hands(), 0);
}

}  // namespace
