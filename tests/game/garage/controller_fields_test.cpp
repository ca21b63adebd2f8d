// The garage's controller names in the dump what is its own: the pieces' table and the hamster; it has no backdrop.
#include <gtest/gtest.h>

#include "tests/game/garage/garage_fixture.h"
#include "tests/game/support/dumped_instance.h"

namespace {

using namespace garage_testing;

TEST_F(Garage, TheControllerNamesItsOwnFields) {
    const nlohmann::json fields = testing_support::dumped_instance(h.game(), "obj_hamster_garage_ctrl")["fields"];
    EXPECT_FALSE(fields.contains("spr_background"));
    EXPECT_EQ(fields["environment_count"], 29);
    EXPECT_EQ(fields["environment_map"]["2"], (std::vector<double>{5, -11}));
    EXPECT_EQ(fields["environment_map"]["28"], (std::vector<double>{12, -41}));
    EXPECT_FALSE(fields["environment_map"].contains("1"));  // nothing inside, at -10
    EXPECT_EQ(fields["hamster_obj"], testing_support::dumped_instance(h.game(), "obj_hamster_garage_hamster")["id"]);
}

}  // namespace
