// The application surface: presentation into the window, capture, manual
// presentation during transitions, and the count of live textures.
#include <gtest/gtest.h>

#include "tests/engine/gfx/gfx_test_support.h"

namespace eng::gfx::test {
namespace {

// Draws a recognisable picture: grey with a red square and a blue diagonal.
void draw_scene(Renderer& r) {
    r.begin_frame();
    r.clear(0x808080);
    r.fill_rect(10, 10, 60, 40, 255);
    r.draw_line(0, 0, 128, 72, 4, 16711680);
}

TEST(Surface, PresentedAsLargeAsItFitsWholeOnBlackMarginsInAWindowOfAnotherAspect) {
    auto r = headless(80, 60);
    ASSERT_NE(r, nullptr);
    r->resize_surface(64, 36);
    r->set_view(0, 0, 128, 72);
    draw_scene(*r);
    r->present();
    const Image win = r->read_window_pixels();
    ASSERT_EQ(win.width, 80);
    ASSERT_EQ(win.height, 60);
    // 1.25 times: 80 x 45 pixels from row 7, black margins above and below.
    EXPECT_EQ(at(win, 40, 6), 0x000000FFu);
    EXPECT_EQ(at(win, 40, 52), 0x000000FFu);
    EXPECT_EQ(at(win, 0, 30), 0x808080FFu);
    EXPECT_EQ(at(win, 79, 30), 0x808080FFu);
    EXPECT_EQ(at(win, 40, 7), 0x808080FFu);
    EXPECT_EQ(at(win, 20, 20), 0xFF0000FFu);  // room (20, 10): half scale on the surface, then 1.25
    EXPECT_TRUE(matches_reference(win, "presented_with_margins"));
}

TEST(Surface, WindowResizeIsSeenAtOnce) {
    auto r = headless(80, 60);
    ASSERT_NE(r, nullptr);
    r->set_window_size(120, 50);
    EXPECT_EQ(r->window_size().w, 120);
    EXPECT_EQ(r->window_size().h, 50);
    r->resize_surface(100, 50);
    draw_scene(*r);
    r->present();
    const Image win = r->read_window_pixels();
    EXPECT_EQ(win.width, 120);
    EXPECT_EQ(at(win, 9, 25), 0x000000FFu);
    EXPECT_EQ(at(win, 10, 49), 0x808080FFu);
}

TEST(Surface, CaptureIsTheExactLastPictureAndOpaque) {
    auto r = headless(64, 36);
    ASSERT_NE(r, nullptr);
    r->resize_surface(64, 36);
    r->set_view(0, 0, 128, 72);
    draw_scene(*r);
    r->fill_rect(100, 50, 120, 70, 65280, 0.5f);
    r->set_blend(false);
    r->fill_rect(0, 60, 20, 72, 255, 0.f);  // a transparent hole in the surface
    r->set_blend(true);
    r->present();
    const Image before = r->read_surface_pixels();

    const int live = r->live_texture_count();
    const int cap = r->capture_surface();
    ASSERT_GE(cap, 0);
    EXPECT_EQ(r->live_texture_count(), live + 1);
    EXPECT_EQ(r->sprite_width(cap), 64);
    EXPECT_EQ(r->sprite_height(cap), 36);
    EXPECT_FLOAT_EQ(r->sprite_origin_x(cap), 32);
    EXPECT_FLOAT_EQ(r->sprite_origin_y(cap), 18);

    // Draw the capture back, with blending off, over a different picture.
    r->set_view(0, 0, 64, 36);
    r->begin_frame();
    r->clear(16777215);
    r->set_blend(false);
    r->draw_sprite(cap, 0, {.x = 32, .y = 18});
    r->set_blend(true);
    const Image after = r->read_surface_pixels();
    for (int y = 0; y < 36; ++y) {
        for (int x = 0; x < 64; ++x) {
            const std::uint32_t want = at(before, x, y) | 0xFF;
            ASSERT_EQ(at(after, x, y), want) << "at " << x << ", " << y;
        }
    }
    EXPECT_EQ(at(after, 2, 34), 0xFF0000FFu) << "the transparent hole is opaque red in the capture";
}

TEST(Surface, NoSurfaceMeansNoCaptureAndDrawingGoesToTheWindow) {
    auto r = headless(32, 16);
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->surface_exists());
    EXPECT_EQ(r->capture_surface(), -1);
    EXPECT_TRUE(r->read_surface_pixels().empty());
    r->set_view(0, 0, 64, 32);
    r->begin_frame();
    r->clear(0);
    r->fill_rect(32, 0, 64, 32, 255);
    r->present();
    const Image win = r->read_window_pixels();
    EXPECT_EQ(at(win, 15, 8), 0x000000FFu);
    EXPECT_EQ(at(win, 16, 8), 0xFF0000FFu);
    EXPECT_EQ(r->live_texture_count(), 0);
}

TEST(Surface, WithAutomaticPresentationOffTheCallerDrawsTheWindow) {
    auto r = headless(80, 60);
    ASSERT_NE(r, nullptr);
    r->resize_surface(64, 36);
    r->set_view(0, 0, 128, 72);
    draw_scene(*r);
    r->present();
    const int old_picture = r->capture_surface();

    r->set_auto_present(false);
    r->begin_frame();
    r->clear(65280);  // the new room: green
    r->present();     // does nothing now
    EXPECT_EQ(at(r->read_window_pixels(), 8 + 10, 12 + 10), 0xFF0000FFu) << "window still shows the old room";

    // A cross-fade step: old picture copied, new room at 0.5 over it.
    r->begin_window_drawing();
    r->clear(0);
    r->set_blend(false);
    r->draw_sprite_stretched(old_picture, 0, 8, 12, 64, 36);
    r->set_blend(true);
    r->draw_surface(8, 12, 64, 36, 0.5f, true);
    r->flip();
    const Image win = r->read_window_pixels();
    EXPECT_EQ(at(win, 4, 4), 0x000000FFu);
    EXPECT_EQ(at(win, 8 + 10, 12 + 10), 0x7F8000FFu);  // red half-way to green
    EXPECT_EQ(at(win, 8 + 40, 12 + 4), 0x40C040FFu);   // grey half-way to green, rounded as a GPU does
    r->set_auto_present(true);
    r->begin_frame();
    r->present();
    EXPECT_EQ(at(r->read_window_pixels(), 8 + 10, 12 + 10), 0x00FF00FFu);
}

// Drawing is deferred in headless runs: the window must still get the old
// surface's picture when the surface is replaced before the window is shown.
TEST(Surface, ResizedAfterBeingDrawnIntoTheWindow) {
    auto r = headless(80, 60);
    ASSERT_NE(r, nullptr);
    r->resize_surface(64, 36);
    r->set_view(0, 0, 128, 72);
    draw_scene(*r);
    r->set_auto_present(false);
    r->begin_window_drawing();
    r->clear(0);
    r->draw_surface(8, 12, 64, 36, 1, false);
    r->resize_surface(32, 18);
    r->flip();
    const Image win = r->read_window_pixels();
    EXPECT_EQ(at(win, 8 + 10, 12 + 10), 0xFF0000FFu);
    EXPECT_EQ(at(win, 8 + 40, 12 + 4), 0x808080FFu);
    EXPECT_EQ(r->surface_size().w, 32);
}

TEST(Surface, LiveTextureCountFollowsCreationAndFreeing) {
    auto r = headless(32, 16);
    ASSERT_NE(r, nullptr);
    r->resize_surface(32, 16);
    EXPECT_EQ(r->live_texture_count(), 0) << "the surface is not counted";
    const int a = r->create_from_image(quadrant_sprite());
    const int b = r->create_from_image(solid(8, 8, 0xFFFFFFFF));
    EXPECT_EQ(r->live_texture_count(), 2);
    r->free_sprite(a);
    r->free_sprite(a);  // twice: harmless
    EXPECT_FALSE(r->sprite_exists(a));
    EXPECT_TRUE(r->sprite_exists(b));
    EXPECT_EQ(r->live_texture_count(), 1);
    const int c = r->create_from_image(solid(8, 8, 0xFFFFFFFF));
    EXPECT_NE(c, a) << "an old id never names a new sprite";
    r->free_sprite(b);
    r->free_sprite(c);
    EXPECT_EQ(r->live_texture_count(), 0);
}

}  // namespace
}  // namespace eng::gfx::test
