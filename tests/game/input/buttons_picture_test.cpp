// The shell's buttons as a player sees them, with the generated art: a row of
// buttons, then a modal backdrop with a close button in front of it, then a
// second backdrop.
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/gfx/renderer.h"
#include "game/input/obj_btnBack.h"
#include "game/input/obj_btnMusic.h"
#include "game/input/obj_btnSound.h"
#include "game/input/obj_btn_close.h"
#include "game/input/obj_screen_locker.h"
#include "tests/game/input/input_fixture.h"

namespace {

using namespace input_testing;

std::array<int, 3> pixel(const eng::Image& img, int x, int y) {
    const auto i = static_cast<std::size_t>((y * img.width + x) * 4);
    return {img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]};
}

int brightness(const std::array<int, 3>& p) { return p[0] + p[1] + p[2]; }

TEST(ButtonsPicture, ButtonsAndTheModalBackdrop) {
    Harness h{drawn()};
    const fs::path art = fs::path(std::getenv("BURROW_BINARY_DIR")) / "assets";
    for (const char* file :
         {"builtin/spr_btnBack.png", "builtin/spr_btn_close.png", "builtin/spr_btnSound_strip2.png",
          "builtin/spr_btnMusic_strip2.png", "builtin/spr_mask_scr.png", "background/bg_parental.png"}) {
        fs::create_directories((h.assets() / file).parent_path());
        fs::copy_file(art / file, h.assets() / file);
    }
    enter_test_room(h);
    h.g().sound = 0;  // the sound switch shows its off frame
    const double bottom = h.g().view_y + h.g().game_height - 40;
    h.rt().create<game::obj_btnBack>(h.g().view_x + 48, bottom, -10000);
    h.rt().create<game::obj_btnSound>(400, 300, 0);
    h.rt().create<game::obj_btnMusic>(600, 300, 0);
    h.steps(1);
    const eng::Image buttons = h.game().renderer->read_window_pixels();
    eng::gfx::write_png(buttons, (fs::path(std::getenv("BURROW_BINARY_DIR")) / "input_buttons.png").string());

    h.rt().create<game::obj_screen_locker>(0, 0, 0);
    auto& close = h.rt().create<game::obj_btn_close>(800, 150, 0);
    close.depth = -2000000;
    h.steps(1);
    const eng::Image locked = h.game().renderer->read_window_pixels();
    eng::gfx::write_png(locked, (fs::path(std::getenv("BURROW_BINARY_DIR")) / "input_locked.png").string());

    // A second panel's backdrop in front of the first (the parental gate over a dialog).
    h.rt().create<game::obj_screen_locker>(0, 0, 0);
    h.steps(1);
    const eng::Image locked_twice = h.game().renderer->read_window_pixels();

    // Each button is drawn where it stands; the backdrop darkens them to 40 %,
    // and two backdrops darken no more than one.
    for (const auto& [x, y] : {std::pair{48, 535}, std::pair{400, 300}, std::pair{600, 300}}) {
        SCOPED_TRACE(x);
        const int lit = brightness(pixel(buttons, x, y));
        EXPECT_GT(lit, 0);
        EXPECT_NEAR(brightness(pixel(locked, x, y)), lit * 0.4, 6);
        EXPECT_NEAR(brightness(pixel(locked_twice, x, y)), lit * 0.4, 6);
    }
    EXPECT_GT(brightness(pixel(locked, 800, 150)), 0);
}

}  // namespace
