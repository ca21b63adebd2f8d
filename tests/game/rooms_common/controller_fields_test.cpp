// Every room's controller names its state in the dump: the room's folder,
// its backdrop where it has one, its camera, and in the rooms built of one
// skeleton per piece the pieces' table and the hamster.
#include <gtest/gtest.h>

#include "game/shell/dump.h"
#include "tests/game/support/room_fixture.h"

namespace {

struct Case {
    const char* room;
    const char* controller;
    const char* camera;
    const char* backdrop;  // none: nullptr
};

class ControllerFields : public testing_support::RoomTest, public ::testing::WithParamInterface<Case> {
protected:
    ControllerFields() : RoomTest(GetParam().room) {}

    nlohmann::json instance_of(const std::string& object) {
        const nlohmann::json dump = game::dump_state(h.game());
        for (const nlohmann::json& inst : dump["instances"])
            if (inst["object"] == object) return inst;
        ADD_FAILURE() << "no " << object;
        return {};
    }
};

TEST_P(ControllerFields, TheControllerNamesItsFields) {
    const Case& c = GetParam();
    const nlohmann::json fields = instance_of(c.controller)["fields"];
    const std::string room = c.room;
    EXPECT_EQ(fields["sprite_folder"], "burrow_land/" + room + "/");
    if (c.backdrop)
        EXPECT_EQ(fields["spr_background"], std::string("burrow_land/") + room + "/" + c.backdrop);
    else
        EXPECT_FALSE(fields.contains("spr_background"));
    EXPECT_EQ(fields["camera"], instance_of(c.camera)["id"]);
    if (room == "garage") {
        EXPECT_EQ(fields["environment_count"], 29);
        EXPECT_EQ(fields["environment_map"]["2"], (std::vector<double>{5, -11}));
        EXPECT_EQ(fields["environment_map"]["28"], (std::vector<double>{12, -41}));
        EXPECT_FALSE(fields["environment_map"].contains("1"));  // nothing inside, at -10
        EXPECT_EQ(fields["hamster_obj"], instance_of("obj_hamster_garage_hamster")["id"]);
    }
    if (room == "attic") {
        EXPECT_EQ(fields["environment_count"], 13);
        EXPECT_EQ(fields["environment_map"]["4"], (std::vector<double>{1, -31}));
        EXPECT_EQ(fields["box_map"]["2"], (std::vector<double>{588, 68, 32, 35}));
        EXPECT_EQ(fields["hamster_obj"], instance_of("obj_hamster_attic_hamster")["id"]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, ControllerFields,
    ::testing::Values(Case{"kitchen", "obj_hamster_kitchen_controller", "obj_hamster_kitchen_mn_camera", "bg3.png"},
                      Case{"gym", "obj_hamster_gym_ctrl", "obj_hamster_gym_camera", "sport_bg.png"},
                      Case{"garage", "obj_hamster_garage_ctrl", "obj_hamster_garage_camera", nullptr},
                      Case{"attic", "obj_hamster_attic_ctrl", "obj_hamster_attic_camera", nullptr}),
    [](const auto& info) { return std::string(info.param.room); });

}  // namespace
