// The kitchen's controller names in the dump what is its own: its backdrop.
#include <gtest/gtest.h>

#include "tests/game/kitchen/kitchen_fixture.h"
#include "tests/game/support/dumped_instance.h"

namespace {

using namespace kitchen_testing;

TEST_F(Kitchen, TheControllerNamesItsOwnFields) {
    const nlohmann::json fields =
        testing_support::dumped_instance(h.game(), "obj_hamster_kitchen_controller")["fields"];
    EXPECT_EQ(fields["spr_background"], std::string(game::kitchen::sprite_folder) + game::kitchen::backdrop_file);
}

}  // namespace
