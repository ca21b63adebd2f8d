// On the desktop, holding Alt in the gym saves the screen every step, for
// drawing the gym's cover; letting go stops it.
#include <filesystem>

#include "engine/gfx/png.h"
#include "engine/input/touch_input.h"
#include "tests/game/gym/gym_fixture.h"

namespace {

using namespace gym_testing;

TEST_F(Gym, HoldingAltSavesTheScreenEveryStep) {
    const std::filesystem::path file = h.data() / game::obj_hamster_gym_ctrl::screenshot_file;
    step(2);
    EXPECT_FALSE(std::filesystem::exists(file));
    h.game().input.push_key_held("alt", true);
    step(2);
    const auto shot = eng::gfx::read_png(file.string());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, static_cast<int>(h.g().game_width));
    EXPECT_EQ(shot->height, static_cast<int>(h.g().game_height));
    std::filesystem::remove(file);
    step();
    EXPECT_TRUE(std::filesystem::exists(file));  // again the next step
    h.game().input.push_key_held("alt", false);
    step();
    std::filesystem::remove(file);
    step(2);
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
