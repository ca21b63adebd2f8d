// The still picture of a room that the camera fades out as it zooms in lies
// exactly over the room: at the start of the zoom the cover and the room
// agree pixel for pixel, in every room, so that no ghost of the room shows
// through the fading cover beside it.
#include <gtest/gtest.h>

#include "engine/gfx/png.h"
#include "engine/gfx/renderer.h"
#include "game/house/house_openings.h"
#include "game/house/obj_hamster_camera.h"
#include "game/input/obj_btnBack.h"
#include "tests/game/support/room_fixture.h"

namespace {

using testing_support::Harness;

// For each frame's drawing only: the view on the room's own frame, at full
// size, the camera's cover drawn opaque or not at all, and no back button
// (the room shows its own over the fading cover). The camera's zoom goes on
// as ever.
class cover_probe : public game::Object {
    ENG_OBJECT(cover_probe, game::Object)
public:
    double cover_alpha = 1;
    void on_end_step() override {
        eng::View& v = runtime().view();
        zoom_view_ = v;
        v.x = g().view_x, v.y = g().view_y, v.width = g().game_width, v.height = g().game_height;
        runtime().each<game::obj_hamster_camera>([&](game::obj_hamster_camera& c) {
            alpha_ = c.bg_cover_alpha;
            c.bg_cover_alpha = cover_alpha;
        });
        runtime().each<game::obj_btnBack>([](game::obj_btnBack& b) { b.visible = false; });
    }
    void on_post_draw() override {
        runtime().view() = zoom_view_;
        runtime().each<game::obj_hamster_camera>([&](game::obj_hamster_camera& c) { c.bg_cover_alpha = alpha_; });
    }

private:
    eng::View zoom_view_{};
    double alpha_ = 1;
};

// The share of pixels whose colour differs by more than `levels` on some channel.
double share_differing(const eng::Image& a, const eng::Image& b, int levels) {
    if (a.width != b.width || a.height != b.height) return 1;
    long differing = 0;
    for (std::size_t i = 0; i + 3 < a.rgba.size(); i += 4)
        for (std::size_t c = 0; c < 3; ++c)
            if (std::abs(a.rgba[i + c] - b.rgba[i + c]) > levels) {
                ++differing;
                break;
            }
    return static_cast<double>(differing) / static_cast<double>(a.width * a.height);
}

class CoverOverTheRoom : public ::testing::TestWithParam<std::string> {};

TEST_P(CoverOverTheRoom, TheCoverAndTheRoomAgreeWhenTheZoomStarts) {
    testing_support::HarnessOptions options = testing_support::drawn_at_reference_size();
    options.redraw_all = true;
    Harness h(options);
    testing_support::link_generated_assets(h);
    if (HasFatalFailure()) return;
    h.boot();
    h.steps_until_room("rm_menu");
    h.steps(eng::Runtime::game_speed);  // the house screen has faded in
    h.rt().room_goto(game::house::room_of(h.game(), GetParam()));
    const game::obj_hamster_camera* camera = nullptr;
    for (int i = 0; i < 10 && !(camera && camera->is_zooming_camera); ++i) {
        h.steps(1);
        camera = h.rt().first<game::obj_hamster_camera>();
    }
    ASSERT_TRUE(camera && camera->is_zooming_camera);
    // The cover as the camera draws it, then the room itself a frame later.
    auto& probe = h.rt().create<cover_probe>(0, 0);
    h.steps(1);
    const eng::Image cover = h.game().renderer->read_window_pixels();
    probe.cover_alpha = 0;
    h.steps(1);
    const eng::Image room = h.game().renderer->read_window_pixels();
    const std::string dir = std::getenv("BURROW_BINARY_DIR");
    eng::gfx::write_png(cover, dir + "/cover_over_" + GetParam() + ".png");
    eng::gfx::write_png(room, dir + "/room_under_" + GetParam() + ".png");
    // Only what moves in one frame of idling differs.
    EXPECT_LT(share_differing(cover, room, 40), 0.015);
}

INSTANTIATE_TEST_SUITE_P(Rooms, CoverOverTheRoom, ::testing::ValuesIn(testing_support::house_room_names()),
                         [](const auto& info) { return info.param; });

}  // namespace
