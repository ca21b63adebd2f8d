// The surface drawn straight into the window's pixels when it fills the
// window, and what each flip sends to the screen: nothing for a frame that
// changed nothing, only the rectangles that changed otherwise.
#include <gtest/gtest.h>
#include <malloc.h>

#include "tests/engine/gfx/gfx_test_support.h"

namespace eng::gfx::test {
namespace {

constexpr int kW = 64, kH = 36;

// A room of 128 x 72 units on a surface that fills the window: grey with a
// red square at `x` and a blue diagonal.
std::unique_ptr<Renderer> filling_window() {
    auto r = headless(kW, kH);
    if (!r) return r;
    r->resize_surface(kW, kH);
    r->set_view(0, 0, 128, 72);
    return r;
}

void draw_room(Renderer& r, float x = 10) {
    r.begin_frame();
    r.clear(0x808080);
    r.fill_rect(x, 10, x + 10, 20, 255);
    r.draw_line(0, 0, 128, 72, 4, 16711680);
}

std::int64_t differing(const Image& a, const Image& b) {
    std::int64_t n = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) n += at(a, x, y) != at(b, x, y);
    return n;
}

// The room drawn and shown as usual: the window's picture.
Image shown(Renderer& r) {
    draw_room(r);
    r.present();
    return r.read_window_pixels();
}

// The room drawn, then the window drawn by hand as a transition does.
template <class Draw>
Image shown_by_hand(Renderer& r, Draw draw) {
    draw_room(r);
    r.set_auto_present(false);
    r.begin_window_drawing();
    draw();
    r.flip();
    r.set_auto_present(true);
    return r.read_window_pixels();
}

TEST(SurfaceInWindow, WhatIsDrawnOverItIsGoneTheNextFrame) {
    auto r = filling_window();
    ASSERT_NE(r, nullptr);
    const Image room = shown(*r);
    // The surface in place and a green patch over it.
    const Image over = shown_by_hand(*r, [&] {
        r->clear(0);
        r->draw_surface(0, 0, kW, kH, 1, false);
        r->fill_rect(0, 0, 8, 8, 65280);
    });
    EXPECT_EQ(at(over, 4, 4), 0x00FF00FFu);
    EXPECT_EQ(differing(over, room), 64) << "the patch alone";
    EXPECT_EQ(differing(shown(*r), room), 0) << "the patch is gone";
}

TEST(SurfaceInWindow, ASurfaceDrawnOtherwiseThanInPlaceIsAPictureOfItsOwn) {
    auto r = filling_window();
    ASSERT_NE(r, nullptr);
    const Image room = shown(*r);
    // Half its size in the middle, half see-through over blue.
    const Image small = shown_by_hand(*r, [&] {
        r->clear(0xFF0000);
        r->draw_surface(16, 9, 32, 18, 0.5f, true);
    });
    EXPECT_EQ(at(small, 2, 2), 0x0000FFFFu);
    EXPECT_EQ(at(small, 30, 14), 0x4040BFFFu) << "grey half-way to blue";
    EXPECT_EQ(differing(shown(*r), room), 0);
}

std::size_t heap_bytes() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// As a room change does: the picture captured, drawn over everything in
// place, then let go. The window holds it all along: no copy is made.
TEST(SurfaceInWindow, ACaptureDrawnInPlaceAndLetGoIsNeverCopied) {
#ifdef BURROW_ASAN
    GTEST_SKIP() << "the sanitizer's allocator keeps its own accounts";
#endif
    constexpr int kBigW = 1920, kBigH = 1080;
    auto r = headless(kBigW, kBigH);
    ASSERT_NE(r, nullptr);
    r->resize_surface(kBigW, kBigH);
    r->set_view(0, 0, 128, 72);
    const Image before = shown(*r);
    const std::size_t heap = heap_bytes();
    const int capture = r->capture_surface();
    ASSERT_GE(capture, 0);
    draw_room(*r, 40);  // the step moved things: the capture hides them
    r->draw_sprite(capture, 0, {.x = 64, .y = 36, .xscale = 128.0f / kBigW, .yscale = 72.0f / kBigH});
    r->present();
    EXPECT_LT(heap_bytes(), heap + std::size_t{kBigW} * kBigH) << "no picture of the window's size was made";
    EXPECT_EQ(differing(r->read_window_pixels(), before), 0);
    r->free_sprite(capture);
}

TEST(Presenting, AFrameThatChangesNothingSendsNothing) {
    auto r = filling_window();
    ASSERT_NE(r, nullptr);
    draw_room(*r);
    r->present();
    const PresentStats first = r->present_stats();
    EXPECT_EQ(first.presents, 1);
    EXPECT_EQ(first.pixels, kW * kH);
    for (int i = 0; i < 3; ++i) {
        draw_room(*r);
        r->present();
    }
    EXPECT_EQ(r->present_stats().presents, 1);
    // The screen lost the picture: it is sent whole though nothing changed.
    r->show_whole_window();
    draw_room(*r);
    r->present();
    EXPECT_EQ(r->present_stats().presents, 2);
    EXPECT_EQ(r->present_stats().pixels, 2 * kW * kH);
}

TEST(Presenting, OnlyTheRectanglesThatChangedAreSent) {
    auto r = filling_window();
    ASSERT_NE(r, nullptr);
    draw_room(*r);
    r->present();
    const PresentStats before = r->present_stats();
    const Image still = r->read_window_pixels();
    draw_room(*r, 14);  // the square two pixels to the right
    r->present();
    const PresentStats after = r->present_stats();
    EXPECT_EQ(after.presents, before.presents + 1);
    const std::int64_t sent = after.pixels - before.pixels;
    EXPECT_GE(sent, differing(r->read_window_pixels(), still));
    EXPECT_GE(sent, 7 * 5) << "the square's old and new place";
    EXPECT_LE(sent, kW * kH / 3);
}

}  // namespace
}  // namespace eng::gfx::test
