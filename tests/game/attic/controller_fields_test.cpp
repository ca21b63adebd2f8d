// The attic's controller names in the dump what is its own: the pieces' and the boxes' tables and the hamster; it has
// no backdrop.
#include <gtest/gtest.h>

#include "tests/game/attic/attic_fixture.h"
#include "tests/game/support/dumped_instance.h"

namespace {

using namespace attic_testing;

TEST_F(Attic, TheControllerNamesItsOwnFields) {
    const nlohmann::json fields = testing_support::dumped_instance(h.game(), "obj_hamster_attic_ctrl")["fields"];
    EXPECT_FALSE(fields.contains("spr_background"));
    EXPECT_EQ(fields["environment_count"], 13);
    EXPECT_EQ(fields["environment_map"]["4"], (std::vector<double>{1, -31}));
    EXPECT_EQ(fields["box_map"]["2"], (std::vector<double>{588, 68, 32, 35}));
    EXPECT_EQ(fields["hamster_obj"], testing_support::dumped_instance(h.game(), "obj_hamster_attic_hamster")["id"]);
}

}  // namespace
