// The gym's controller names in the dump what is its own: its backdrop.
#include <gtest/gtest.h>

#include "tests/game/gym/gym_fixture.h"
#include "tests/game/support/dumped_instance.h"

namespace {

using namespace gym_testing;

TEST_F(Gym, TheControllerNamesItsOwnFields) {
    const nlohmann::json fields = testing_support::dumped_instance(h.game(), "obj_hamster_gym_ctrl")["fields"];
    EXPECT_EQ(fields["spr_background"], std::string(game::gym::sprite_folder) + game::gym::backdrop_file);
}

}  // namespace
