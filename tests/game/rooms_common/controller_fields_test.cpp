// Every house room's controller names its state in the dump: the room's
// folder, its camera, and its backdrop, where it has one, from that folder.
// (What a room's controller names beside that is checked in the room's own
// tests.)
#include <gtest/gtest.h>

#include <filesystem>

#include "game/shell/dump.h"
#include "game/shell/house_rooms.h"
#include "tests/game/support/room_fixture.h"

namespace {

class ControllerFields : public testing_support::RoomTest, public ::testing::WithParamInterface<std::string> {
protected:
    ControllerFields() : RoomTest(GetParam()) {}
};

TEST_P(ControllerFields, TheControllerNamesItsFolderItsCameraAndItsBackdrop) {
    const game::house::HouseRoom& row = *game::house::find_house_room(GetParam());
    const nlohmann::json dump = game::dump_state(h.game());
    const nlohmann::json* controller = nullptr;
    for (const nlohmann::json& inst : dump["instances"])
        if (inst["fields"].value("sprite_folder", "") == row.folder) {
            EXPECT_EQ(controller, nullptr) << "two controllers";
            controller = &inst;
        }
    ASSERT_NE(controller, nullptr);
    const nlohmann::json& fields = (*controller)["fields"];
    bool camera_found = false;
    for (const nlohmann::json& inst : dump["instances"])
        if (inst["id"] == fields["camera"]) camera_found = inst["fields"].contains("is_zooming_camera");
    EXPECT_TRUE(camera_found) << fields["camera"];
    if (fields.contains("spr_background")) {
        const std::string backdrop = fields["spr_background"];
        EXPECT_TRUE(backdrop.starts_with(row.folder)) << backdrop;
        EXPECT_TRUE(std::filesystem::is_regular_file(h.assets() / backdrop)) << backdrop;
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, ControllerFields, ::testing::ValuesIn(testing_support::house_room_names()),
                         [](const auto& info) { return info.param; });

}  // namespace
