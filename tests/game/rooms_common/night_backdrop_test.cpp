// A room entered while the game is asleep, as when its night cover is made,
// shows its backdrop's night form where the asset folder has one (a window
// that looks out on the evening sky), and its one backdrop where it has no
// other.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/house/evening_layout.h"
#include "game/house/house_openings.h"
#include "game/shell/dump.h"
#include "tests/game/support/play_limit.h"
#include "tests/game/support/room_fixture.h"

namespace {

using testing_support::Harness;

class AsleepRoom : public ::testing::TestWithParam<std::string> {};

TEST_P(AsleepRoom, ShowsItsBackdropsNightFormWhereItHasOne) {
    const game::house::HouseRoom& row = *game::house::find_house_room(GetParam());
    Harness h(testing_support::drawn_at_reference_size());
    testing_support::link_generated_assets(h);
    if (HasFatalFailure()) return;
    h.boot();
    h.steps_until_room("rm_menu");
    testing_support::play_for(h, 15, 15 * 60);
    for (int i = 0; i < 10 * eng::Runtime::game_speed && h.g().bedtime != game::Bedtime::asleep; ++i) h.steps(1);
    ASSERT_EQ(h.g().bedtime, game::Bedtime::asleep);
    h.steps(3 * eng::Runtime::game_speed);  // the house has turned to evening

    h.rt().room_goto(game::house::room_of(h.game(), GetParam()));
    h.steps(2);
    ASSERT_EQ(h.rt().room_name(), row.room);
    const nlohmann::json dump = game::dump_state(h.game());
    for (const nlohmann::json& inst : dump["instances"]) {
        const nlohmann::json& fields = inst["fields"];
        if (fields.value("sprite_folder", "") != row.folder || !fields.contains("spr_background")) continue;
        const std::string shown = fields["spr_background"];
        if (shown.ends_with("_night.png")) continue;
        // The day's backdrop, then, for want of a night form.
        EXPECT_FALSE(std::filesystem::exists(h.assets() / game::house::night_file(shown))) << shown;
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, AsleepRoom, ::testing::ValuesIn(testing_support::house_room_names()),
                         [](const auto& info) { return info.param; });

}  // namespace
