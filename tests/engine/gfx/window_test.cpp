// A real window on a virtual X display (Xvfb, whose OpenGL is Mesa's
// llvmpipe, a software one): our rasteriser draws, a frame that changes
// nothing sends the X server nothing, a small change sends a small
// rectangle, and what the server shows is the picture drawn every time.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sdl_access.h"
#include "tests/engine/gfx/x_screen.h"
#include "tests/scenario/desktop/virtual_display.h"

namespace eng::gfx::test {
namespace {

constexpr int kW = 160, kH = 90;

std::vector<std::uint32_t> on_screen(Renderer& r) { return x_server_pixels(sdl_window(r), kW, kH); }

std::vector<std::uint32_t> drawn(Renderer& r) {
    const Image img = r.read_window_pixels();
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i + 3 < img.rgba.size(); i += 4)
        out.push_back(std::uint32_t{img.rgba[i]} << 16 | std::uint32_t{img.rgba[i + 1]} << 8 | img.rgba[i + 2]);
    return out;
}

void frame(Renderer& r, float square_x) {
    r.begin_frame();
    r.clear(0x808080);
    r.fill_rect(square_x, 20, square_x + 12, 32, 255);
    r.draw_line(0, 0, kW, kH, 3, 16711680);
    r.present();
}

TEST(Window, SendsTheScreenOnlyWhatChangedAndNothingForAFrameLikeTheLast) {
    scenario::VirtualDisplay display(640, 480);
    if (!display.running()) GTEST_SKIP() << "no Xvfb";
    setenv("DISPLAY", display.name().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    log::set_quiet(true);
    auto r = Renderer::create({.width = kW, .height = kH, .title = "window test", .resizable = false});
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->accelerated()) << "Xvfb's OpenGL draws on the processor: our rasteriser draws instead";
    r->resize_surface(kW, kH);
    r->set_view(0, 0, kW, kH);

    frame(*r, 20);
    const PresentStats first = r->present_stats();
    EXPECT_EQ(first.presents, 1);
    EXPECT_EQ(first.pixels, kW * kH);
    EXPECT_EQ(on_screen(*r), drawn(*r));

    for (int i = 0; i < 5; ++i) frame(*r, 20);
    EXPECT_EQ(r->present_stats().presents, 1) << "nothing changed: nothing was sent";

    frame(*r, 26);
    const PresentStats moved = r->present_stats();
    EXPECT_EQ(moved.presents, 2);
    EXPECT_LE(moved.rectangles - first.rectangles, 4);
    const std::int64_t sent = moved.pixels - first.pixels;
    EXPECT_GE(sent, 18 * 12) << "the square's old and new place";
    EXPECT_LE(sent, kW * kH / 4);
    EXPECT_EQ(on_screen(*r), drawn(*r)) << "the screen shows the new picture whole";

    // The window was covered: all of it is sent again, though nothing changed.
    r->show_whole_window();
    frame(*r, 26);
    EXPECT_EQ(r->present_stats().presents, 3);
    EXPECT_EQ(r->present_stats().pixels - moved.pixels, kW * kH);
}

}  // namespace
}  // namespace eng::gfx::test
