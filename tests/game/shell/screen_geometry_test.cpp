/*
 * Checks how a window size becomes the visible game area, and how interface instances then shift
 * to its edges. The first test calls fit_screen directly with a table of sizes. The others run a
 * room on a NullGraphics screen, where setup_view copies the fit into the runtime's view and the
 * Globals, and align_ui reads those Globals, so setup_view has to run again after a resize.
 */
#include <gtest/gtest.h>

#include "game/shell/screen_geometry.h"

namespace {

using namespace game;

TEST(ScreenGeometry, FitsEveryScreenShape) {
    struct Case {
        int w, h;
        double gw, gh, vx, vy, dw, dh;
    };
    // The reference frame is 1024 by 575 and grows along one axis. For 2400x1080 the width is 575
    // * 2400 / 1080 = 1277.78 and view_x is 512 - 638.89 = -126.89; a portrait size gives the same
    // result. Growth stops at 1440 wide or 800 high, so 3000x1000 fills only 1000 * 1440 / 575 =
    // 2504.35 pixels.
    const Case cases[] = {
        {2400, 1080, 1277.78, 575, -126.89, 0, 2400, 1080},
        {1080, 2400, 1277.78, 575, -126.89, 0, 2400, 1080},
        {1920, 1080, 1024, 576, 0, -0.5, 1920, 1080},
        {2048, 1536, 1024, 768, 0, -96.5, 2048, 1536},
        {3000, 1000, 1440, 575, -208, 0, 2504.35, 1000},
        {1000, 1000, 1024, 800, 0, -112.5, 1000, 781.25},
        {1024, 575, 1024, 575, 0, 0, 1024, 575},
    };
    for (const Case& c : cases) {
        ScreenFit f{};
        ASSERT_TRUE(fit_screen(c.w, c.h, f));
        const double tol = 0.01;
        EXPECT_NEAR(f.game_width, c.gw, tol) << c.w << "x" << c.h;
        EXPECT_NEAR(f.game_height, c.gh, tol) << c.w << "x" << c.h;
        EXPECT_NEAR(f.view_x, c.vx, tol) << c.w << "x" << c.h;
        EXPECT_NEAR(f.view_y, c.vy, tol) << c.w << "x" << c.h;
        EXPECT_NEAR(f.display_w, c.dw, tol) << c.w << "x" << c.h;
        EXPECT_NEAR(f.display_h, c.dh, tol) << c.w << "x" << c.h;
        // The centre of the visible area is always the centre of the reference frame.
        EXPECT_NEAR(f.view_x + f.game_width / 2, 512, 1e-9);
        EXPECT_NEAR(f.view_y + f.game_height / 2, 287.5, 1e-9);
    }
}

TEST(ScreenGeometry, ZeroSizedWindowChangesNothing) {
    eng::NullGraphics screen(2400, 1080);
    eng::Runtime rt(&screen);
    rt.add_room({"rm_a", false, 1024, 575, {}, {}});
    rt.start(0);
    Globals g;
    setup_view(rt, g);
    ASSERT_NEAR(g.view_x, -126.89, 0.01);
    screen.set_window_size(0, 0);
    // With no area there is no ratio to compute, so the previous fit has to survive in both the
    // Globals and the runtime's view.
    setup_view(rt, g);
    EXPECT_NEAR(g.view_x, -126.89, 0.01);
    EXPECT_NEAR(rt.view().width, 1277.78, 0.01);
    EXPECT_DOUBLE_EQ(rt.view().port_width, 2400);
}

TEST(ScreenGeometry, AlignUiMovesToTheNearestEdges) {
    eng::NullGraphics screen(2400, 1080);
    eng::Runtime rt(&screen);
    rt.add_room({"rm_a", false, 1024, 575, {}, {}});
    rt.add_room({"rm_kept", true, 1024, 575, {}, {}});
    rt.start(0);
    Globals g;
    setup_view(rt, g);
    struct Case {
        double x, y;
        int mode;
        double want_x, want_y;
    };
    // The shift is view_x = -126.89: 48 goes left to -78.89, 976 goes right to 1102.89, and the
    // exact middle, 512, counts as left. Mode -1 leaves the position alone.
    for (const Case& c : {Case{48, 500, 0, -78.89, 500}, Case{976, 20, 0, 1102.89, 20},
                          Case{512, 287.5, 0, 385.11, 287.5}, Case{48, 500, -1, 48, 500}}) {
        auto& inst = rt.create<eng::Instance>(c.x, c.y);
        align_ui(inst, g, c.mode);
        EXPECT_NEAR(inst.x, c.want_x, 0.01);
        EXPECT_NEAR(inst.y, c.want_y, 0.01);
    }
    // A tall screen moves y instead.
    screen.set_window_size(2048, 1536);
    setup_view(rt, g);
    auto& low = rt.create<eng::Instance>(100, 535);
    align_ui(low, g, 0);
    // The view is 768 high and starts at -96.5, so an instance in the lower half moves down by
    // 96.5.
    EXPECT_NEAR(low.y, 631.5, 1e-9);
    // In a persistent room nothing moves.
    rt.room_goto(1);
    rt.step();
    auto& kept = rt.create<eng::Instance>(48, 500);
    align_ui(kept, g, 0);
    EXPECT_EQ(kept.x, 48);
}

}  // namespace
