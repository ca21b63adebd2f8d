// A room entered while the game is asleep, as when its night cover is made,
// shows its backdrop's night form where it has one (the gym's window looks
// out on the evening sky), and its one backdrop where it has no other.
#include <gtest/gtest.h>

#include "game/house/house_openings.h"
#include "game/shell/dump.h"
#include "tests/game/support/play_limit.h"
#include "tests/game/support/room_fixture.h"

namespace {

using testing_support::Harness;

struct Case {
    const char* room;
    const char* controller;
    const char* backdrop;
};

class AsleepRoom : public ::testing::TestWithParam<Case> {};

TEST_P(AsleepRoom, ShowsItsBackdropsNightFormWhereItHasOne) {
    const Case& c = GetParam();
    Harness h(testing_support::drawn_at_reference_size());
    testing_support::link_generated_assets(h);
    if (HasFatalFailure()) return;
    h.boot();
    h.steps_until_room("rm_menu");
    testing_support::play_for(h, 15, 15 * 60);
    for (int i = 0; i < 10 * eng::Runtime::game_speed && h.g().bedtime != game::Bedtime::asleep; ++i) h.steps(1);
    ASSERT_EQ(h.g().bedtime, game::Bedtime::asleep);
    h.steps(3 * eng::Runtime::game_speed);  // the house has turned to evening

    h.rt().room_goto(game::house::room_of(h.game(), c.room));
    h.steps(2);
    ASSERT_EQ(h.rt().room_name(), game::house::find_house_room(c.room)->room);
    std::string backdrop;
    const nlohmann::json dump = game::dump_state(h.game());
    for (const nlohmann::json& inst : dump["instances"])
        if (inst["object"] == c.controller) backdrop = inst["fields"]["spr_background"];
    EXPECT_EQ(backdrop, std::string("burrow_land/") + c.room + "/" + c.backdrop);
}

INSTANTIATE_TEST_SUITE_P(Rooms, AsleepRoom,
                         ::testing::Values(Case{"gym", "obj_hamster_gym_ctrl", "sport_bg_night.png"},
                                           Case{"kitchen", "obj_hamster_kitchen_controller", "bg3.png"}),
                         [](const auto& info) { return std::string(info.param.room); });

}  // namespace
