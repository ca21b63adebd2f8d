// The camera as a player sees it: the first frame in a room is the house
// screen's picture on the same screen, and the last frame before going home
// is it again, so that the cross-fade joins two equal pictures. The
// screenshots are written into the build folder to look at.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/gfx/renderer.h"
#include "game/grownups/obj_btnParental.h"
#include "tests/game/house/house_fixture.h"
#include "tests/game/support/room_fixture.h"

namespace {

using namespace house_testing;

eng::Image screenshot(Harness& h, const std::string& name) {
    eng::Image img = h.game().renderer->read_window_pixels();
    eng::gfx::write_png(img, (fs::path(std::getenv("BURROW_BINARY_DIR")) / (name + ".png")).string());
    return img;
}

// Pixels that differ by more than a rounding of edges (the rooms' anchors put
// the house up to a unit off its place on the house screen), outside the window
// rectangle `skip` (in pixels), as a share of the compared pixels.
double share_differing(const eng::Image& a, const eng::Image& b, std::array<double, 4> skip) {
    if (a.width != b.width || a.height != b.height) return 1;
    long differing = 0, compared = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            if (x >= skip[0] && x < skip[2] && y >= skip[1] && y < skip[3]) continue;
            ++compared;
            const auto i = static_cast<std::size_t>((y * a.width + x) * 4);
            int worst = 0;
            for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(a.rgba[i + c] - b.rgba[i + c]));
            if (worst > 48) ++differing;
        }
    return static_cast<double>(differing) / static_cast<double>(compared);
}

// The coming-soon opening, where the house screen's sign sways and the
// camera shows its still picture, in window pixels.
std::array<double, 4> sign_opening(Harness& h) {
    const game::Globals& g = h.g();
    const double k = g.display_w / g.game_width;
    const double left = 700 - 1024 / 4.48 / 2, top = 505 - 575 / 4.48 / 2 - 60;
    return {(left - g.view_x) * k, (top - g.view_y) * k, (left + 1024 / 4.48 - g.view_x) * k,
            (top + 575 / 4.48 + 120 - g.view_y) * k};
}

struct Screen {
    int w, h;
};

class CameraPictureTest : public ::testing::TestWithParam<std::tuple<Screen, std::string>> {};

TEST_P(CameraPictureTest, FirstFrameAndLastFrameInTheRoomAreTheHouseScreen) {
    const auto& [screen, room] = GetParam();
    Harness h{window(screen.w, screen.h, true)};
    enter_house(h, testing_support::house_room_names());  // no badges
    h.rt().each<game::obj_btnParental>([](game::obj_btnParental& b) { b.visible = false; });
    h.steps(1);
    const std::string tag = std::to_string(screen.w) + "x" + std::to_string(screen.h) + "_" + room;
    const eng::Image house = screenshot(h, "house_" + tag);
    const auto skip = sign_opening(h);

    const std::string room_name(game::house::find_house_room(room)->room);
    walk_into(h, room_name);
    h.steps(1);
    EXPECT_LT(share_differing(house, screenshot(h, "camera_first_" + tag), skip), 0.02);

    h.steps(40);                     // the zoom and the cover's growth are over
    camera(h).hamster = eng::noone;  // an idle hamster: the camera leaves at once
    h.back();
    eng::Image last;
    while (h.room() == room_name) {
        last = h.game().renderer->read_window_pixels();
        h.steps(1);
    }
    EXPECT_EQ(h.steps_until_room("rm_menu", 10) <= 10, true);
    EXPECT_LT(share_differing(house, last, skip), 0.02);
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraPictureTest,
                         ::testing::Combine(::testing::Values(Screen{2400, 1080}, Screen{2048, 1536}),
                                            ::testing::ValuesIn(testing_support::house_room_names())),
                         [](const auto& info) {
                             const Screen s = std::get<0>(info.param);
                             return std::to_string(s.w) + "x" + std::to_string(s.h) + "_" + std::get<1>(info.param);
                         });

}  // namespace
