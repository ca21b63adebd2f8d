// The house screen as a child meets it: the badges on rooms not yet visited,
// the hint hand every 8 seconds, the coming-soon sign, a tap on a room, and
// the age gate that comes first when the consent service asked for it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/gfx/renderer.h"
#include "game/audio/obj_music_new.h"
#include "game/house/house_openings.h"
#include "game/house/obj_gym_prompt.h"
#include "game/house/obj_hamster_coming_soon.h"
#include "game/house/obj_hamster_home_ctrl.h"
#include "game/house/obj_hamster_room_btn.h"
#include "game/shell/house_rooms.h"
#include "game/shell/obj_swap_room.h"
#include "tests/game/house/house_fixture.h"
#include "tests/game/support/room_fixture.h"

namespace {

using namespace house_testing;

// The name must belong to a button on the house screen, because the result is dereferenced without
// a check. If two buttons shared a name, the last one visited would be returned.
const game::obj_hamster_room_btn& button(Harness& h, const std::string& name) {
    const game::obj_hamster_room_btn* found = nullptr;
    h.rt().each<game::obj_hamster_room_btn>([&](const game::obj_hamster_room_btn& b) {
        if (b.game_name == name) found = &b;
    });
    return *found;
}

// Pairs a set of earlier visits with the rooms the hand may then choose. While an unvisited room
// is left, only unvisited ones qualify; with all four visited, all four qualify again.
struct HintCase {
    std::vector<std::string> visited;
    std::vector<std::string> candidates;  // where the hand may point
};

class HintTest : public ::testing::TestWithParam<HintCase> {};

TEST_P(HintTest, EveryEightSecondsAHandPointsAtARoomUnvisitedOnesFirst) {
    Harness h{window(1024, 575, false)};
    enter_house(h, GetParam().visited);
    // enter_house has already run game_speed steps since the room was reached, so this wait ends
    // at step hint_steps - 1, one short of the first hint.
    h.steps(game::obj_hamster_home_ctrl::hint_steps - eng::Runtime::game_speed - 1);
    EXPECT_EQ(h.rt().count<game::obj_gym_prompt>(), 0);
    // A round takes 1 + (hint_steps - 1) steps, exactly one hint period, so the single step at its
    // top is the one that brings the next hand. The rounds check that the hand stays within the
    // candidates; they do not require each candidate to come up.
    for (int hint = 0; hint < 6; ++hint) {
        h.steps(1);
        const game::obj_gym_prompt* hand = h.rt().first<game::obj_gym_prompt>();
        ASSERT_NE(hand, nullptr);
        bool on_candidate = false;
        for (const std::string& room : GetParam().candidates) {
            const auto& b = button(h, room);
            // The room is recognised by position alone: the hand must stand exactly on the
            // button's x and y.
            if (b.x == hand->x && b.y == hand->y) {
                on_candidate = true;
                // Below the middle of the screen the hand is flipped.
                EXPECT_EQ(hand->image_yscale, b.y > 287.5 ? -1 : 1) << room;
                EXPECT_EQ(hand->depth, -50);
            }
        }
        EXPECT_TRUE(on_candidate);
        h.steps(game::obj_hamster_home_ctrl::hint_steps - 1);  // its tap is over by the next one
        EXPECT_EQ(h.rt().count<game::obj_gym_prompt>(), 0);
    }
}

// Of the rooms the game registers: none visited, all but the last, all but
// the first, and all of them, when the hand may point at any again.
std::vector<HintCase> visits() {
    const std::vector<std::string> all = testing_support::house_room_names();
    return {HintCase{{}, all}, HintCase{{all.begin(), all.end() - 1}, {all.back()}},
            HintCase{{all.begin() + 1, all.end()}, {all.front()}}, HintCase{all, all}};
}

INSTANTIATE_TEST_SUITE_P(Visits, HintTest, ::testing::ValuesIn(visits()));

// The share of pixels that differ between two pictures inside a window rectangle.
double differing(const eng::Image& a, const eng::Image& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const auto i = static_cast<std::size_t>((y * a.width + x) * 4);
            // Only red and green count, and their summed difference must exceed 60: 40 and 30 make
            // 70 and count, 35 and 25 make 60 and do not.
            if (std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) > 60) ++n;
        }
    // x1 and y1 are exclusive, so the area is a plain product and must not be zero. Both pictures
    // need the same width, since one index serves both.
    return static_cast<double>(n) / ((x1 - x0) * (y1 - y0));
}

TEST(HouseScreen, BadgesMarkTheRoomsNotYetVisited) {
    auto picture = [](const std::vector<std::string>& visited) {
        Harness h{window(1024, 575, true)};
        enter_house(h, visited);
        return h.game().renderer->read_window_pixels();
    };
    // Some: every second room of the buttons' order.
    const std::vector<std::string> rooms = testing_support::house_room_names();
    std::vector<std::string> visited;
    for (std::size_t i = 1; i < rooms.size(); i += 2) visited.push_back(rooms[i]);
    const eng::Image fresh = picture({}), some = picture(visited), all = picture(rooms);
    for (const game::house::HouseRoom* row : game::house::house_rooms()) {
        const game::house::HouseRoom& o = *row;
        SCOPED_TRACE(o.name);
        // The badge sits on the top edge of the room's picture.
        const int x = static_cast<int>(512 + o.dx), y = static_cast<int>(288 + o.dy - 575 / o.shrink / 2);
        const int x0 = x - 12, y0 = y - 12, x1 = x + 12, y1 = y + 12;
        EXPECT_GT(differing(fresh, all, x0, y0, x1, y1), 0.2);
        const bool seen = std::find(visited.begin(), visited.end(), o.name) != visited.end();
        EXPECT_EQ(differing(some, seen ? all : fresh, x0, y0, x1, y1), 0);
    }
}

TEST(HouseScreen, ComingSoonSignHammersOnceAndIgnoresTapsMeanwhile) {
    Harness h{window(1024, 575, false)};
    enter_house(h);
    auto& sign = *h.rt().first<game::obj_hamster_coming_soon>();
    EXPECT_EQ(sign.skeleton_animation_get(), "idle");
    h.tap(sign.x + 100, sign.y - 50);  // beside the board
    h.steps(1);
    EXPECT_EQ(sign.skeleton_animation_get(), "idle");
    h.tap(sign.x, sign.y - 50);
    h.steps(1);
    EXPECT_EQ(sign.skeleton_animation_get(), "action");
    EXPECT_TRUE(game::sound_manager(h.game())._is_playing("pylka_i_molotok2"));
    h.steps(3);
    // The hammering is a few frames in by now. A second tap that restarted it would throw the
    // frame back, which the comparison below would catch.
    const double frame = sign.skeleton_animation_get_frame();
    h.tap(sign.x, sign.y - 50);
    h.steps(1);
    EXPECT_EQ(sign.skeleton_animation_get(), "action");
    EXPECT_GT(sign.skeleton_animation_get_frame(), frame);  // not started again
    h.steps(eng::Runtime::game_speed * 2);
    EXPECT_EQ(sign.skeleton_animation_get(), "idle");
}

TEST(HouseScreen, ATapOnARoomEntersItWithoutACrossFade) {
    Harness h{window(1024, 575, true)};
    enter_house(h);
    const auto& gym = button(h, "gym");
    h.tap(gym.x, gym.y);
    EXPECT_LE(h.steps_until_room("rm_hamster_gym", 5), 5);
    // Counted right on arrival in the gym, with no step in between.
    EXPECT_EQ(h.rt().count<game::obj_swap_room>(), 0);
}

TEST(HouseScreen, TheAgeGateComesFirstOnceWhenAskedFor) {
    Harness h{window(1024, 575, false)};
    enter_house(h);
    // 1 asks for the gate. The first way to the house is diverted to the age input and the value
    // becomes 2, so the second way goes through.
    h.g().show_age_window = 1;
    game::room_goto_ext(h.game(), h.game().rooms.rm_menu, 0, true);
    EXPECT_LE(h.steps_until_room("rm_age_input", 10), 10);
    EXPECT_EQ(h.g().show_age_window, 2);
    EXPECT_EQ(h.rt().count<game::obj_hamster_home_ctrl>(), 0);
    game::room_goto_ext(h.game(), h.game().rooms.rm_menu, 0, true);
    h.steps_until_room("rm_menu", 10);
    // Two more steps after arrival show that the house screen stays and does not send the player
    // back to the gate.
    h.steps(2);
    EXPECT_EQ(h.room(), "rm_menu");
    EXPECT_EQ(h.rt().count<game::obj_hamster_home_ctrl>(), 1);
}

}  // namespace
