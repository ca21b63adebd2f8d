// Headless pictures (our rasteriser) against what the accelerated renderer
// draws in windowed runs, here through the offscreen driver's EGL. Skipped on
// machines without one, and in sanitizer builds: Mesa's drivers leak and are
// unloaded before the leak check can tell whose the leaks are.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

#include "engine/core/log.h"
#include "engine/gfx/png.h"
#include "tests/engine/gfx/gfx_test_support.h"

namespace eng::gfx::test {
namespace {

// Size of the surface the scenes draw on. draw() makes the window 16 wider and 8 higher, so
// surface and window pictures differ in size.
constexpr int kW = 96;
constexpr int kH = 64;

// The scene draws from the sprite `sprite` (the quadrant sprite, origin 8, 6).
struct Scene {
    const char* name;
    std::function<void(Renderer&, int sprite)> draw;
    bool window = false;  // compare the window after presentation, not the surface
};

// Twelve sprites in four columns and three rows, each turned 31 degrees further than the last. The
// remainders mix the other properties: odd ones are flipped vertically, every fifth is tinted and
// every fourth is translucent, so sprite 0 is both tinted and translucent.
void fan_of_sprites(Renderer& r, int sprite) {
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 31.0f;
        r.draw_sprite(sprite, 0,
                      {.x = 10 + static_cast<float>(i % 4) * 24.3f,
                       .y = 12 + static_cast<float>(i / 4) * 20.6f,
                       .xscale = 1.0f + static_cast<float>(i % 3) * 0.45f,
                       .yscale = i % 2 ? -1.3f : 1.2f,
                       .angle = a,
                       .bgr = i % 5 ? 16777215 : 14651441,
                       .alpha = i % 4 ? 1.0f : 0.6f});
    }
}

// One quad per blend mode, 23 apart and 20 wide, so they never overlap and the last ends at 4 + 69
// + 20 = 93, inside the 96 of the surface. The texture is itself translucent, with alpha 0xB0.
void blend_modes(Renderer& r, int) {
    const int page = r.create_from_image(solid(4, 4, 0xC08040B0));
    const Blend modes[] = {Blend::normal, Blend::additive, Blend::multiply, Blend::screen};
    for (int m = 0; m < 4; ++m) {
        const float x = 4 + static_cast<float>(m) * 23, y = 6;
        // Colours differ per vertex: gouraud tints.
        const float v[] = {x,      y,      0, 0, 1,    0.2f, 0.2f, 1,    x + 20, y,      1, 0, 0.2f, 1, 0.2f, 1,
                           x + 20, y + 50, 1, 1, 0.2f, 0.2f, 1,    0.5f, x,      y + 50, 0, 1, 1,    1, 1,    0.8f};
        const int quad[] = {0, 1, 2, 0, 2, 3};
        r.draw_geometry(page, v, 4, quad, 6, modes[m]);
    }
}

const Scene kScenes[] = {
    {"rotated, scaled, flipped, tinted and translucent sprites", fan_of_sprites},
    {"the same through a view of fractional scale",
     [](Renderer& r, int sprite) {
         // 51.2 room units across 96 pixels make a scale of 1.875. draw() has already begun a
         // frame with the plain view, so the frame is begun and cleared again under this one.
         r.set_view(3.3f, 2.1f, 51.2f, 34.1f);
         r.begin_frame();
         r.clear(0x406080);
         fan_of_sprites(r, sprite);
     }},
    {"rectangles and lines",
     [](Renderer& r, int) {
         // Colours are integers with red in the lowest byte: 255 is red, 65280 green and 16711680
         // blue.
         r.fill_rect(4, 4, 50, 30, 255);
         r.fill_rect(20.5f, 12.25f, 80.75f, 60.5f, 16711680, 0.5f);
         r.draw_line(2, 60, 90, 8, 3, 65280);
         r.draw_line(60, 2, 60, 62, 1, 16777215, 0.7f);
     }},
    {"geometry in every blend mode with vertex colours", blend_modes},
    {"presentation with a translucent surface drawn over the window",
     [](Renderer& r, int sprite) {
         fan_of_sprites(r, sprite);
         // The surface has to be presented first, since the translucent copy blends over what the
         // window then shows.
         r.present();
         r.begin_window_drawing();
         // Scaled so that no pixel centre falls exactly on a texel's edge: there
         // the choice of texel rests on rounding noise, and GPUs differ too.
         r.draw_surface(10.3f, 5.2f, 64, 40, 0.5f, true);
         r.flip();
     },
     true},
};

// Draws one scene with a fresh renderer of the wanted kind, so no state passes between scenes. An
// empty picture means that this kind is not to be had.
Image draw(const Scene& scene, bool accelerated) {
    log::set_quiet(true);
    auto r = Renderer::create({.headless = true,
                               .width = kW + 16,
                               .height = kH + 8,
                               .title = "backends test",
                               .resizable = false,
                               .accelerated_headless = accelerated});
    // A renderer may be created and still be of the other kind; comparing that one would test the
    // rasteriser against itself.
    if (!r || r->accelerated() != accelerated) return {};
    r->resize_surface(kW, kH);
    r->set_view(0, 0, kW, kH);
    const int sprite = r->create_from_image(quadrant_sprite());
    r->set_sprite_origin(sprite, 8, 6);
    r->begin_frame();
    r->clear(0x808080);
    scene.draw(*r, sprite);
    return scene.window ? r->read_window_pixels() : r->read_surface_pixels();
}

// Both pictures of a scene are compared channel by channel. A difference of up to 2 passes as
// rounding; one pixel beyond that fails the scene, and the remaining scenes still run.
TEST(Backends, HeadlessPicturesMatchTheAcceleratedRenderer) {
#ifdef BURROW_ASAN
    GTEST_SKIP() << "Mesa's leaks would fail the leak check";
#endif
    for (const Scene& scene : kScenes) {
        SCOPED_TRACE(scene.name);
        const Image gpu = draw(scene, true);
        // The accelerated picture comes first because it decides whether there is anything to
        // compare. The skip leaves the whole test, not just this scene.
        if (gpu.empty()) GTEST_SKIP() << "no accelerated renderer here";
        const Image ours = draw(scene, false);
        ASSERT_EQ(ours.width, gpu.width);
        ASSERT_EQ(ours.height, gpu.height);
        int differing = 0, worst = 0;
        std::ostringstream where;
        for (size_t i = 0; i < ours.rgba.size(); i += 4) {
            int d = 0;
            for (size_t c = 0; c < 4; ++c) d = std::max(d, std::abs(int{ours.rgba[i + c]} - int{gpu.rgba[i + c]}));
            worst = std::max(worst, d);
            if (d > 2) {
                const size_t px = i / 4;
                // Counts every differing pixel but lists the first eight positions, to keep the
                // message short.
                if (differing++ < 8) where << " (" << px % ours.width << ", " << px / ours.width << ")";
            }
        }
        // Written before the verdict, so the pair can be viewed whether or not the scene passes.
        // The number is the scene's index in kScenes, which works because the loop takes each
        // scene by reference.
        write_png(ours, temp_dir() + "/backend_ours_" + std::to_string(&scene - kScenes) + ".png");
        write_png(gpu, temp_dir() + "/backend_gpu_" + std::to_string(&scene - kScenes) + ".png");
        EXPECT_EQ(differing, 0) << "worst channel difference " << worst << " at" << where.str();
    }
}

TEST(Backends, AnAcceleratedRendererShowsNothingForAFrameLikeTheLast) {
#ifdef BURROW_ASAN
    GTEST_SKIP() << "Mesa's leaks would fail the leak check";
#endif
    log::set_quiet(true);
    auto r = Renderer::create({.headless = true,
                               .width = kW,
                               .height = kH,
                               .title = "backends test",
                               .resizable = false,
                               .accelerated_headless = true});
    if (!r || !r->accelerated()) GTEST_SKIP() << "no accelerated renderer here";
    r->resize_surface(kW, kH);
    r->set_view(0, 0, kW, kH);
    const auto frame = [&](float x) {
        r->begin_frame();
        r->clear(0x808080);
        r->fill_rect(x, 10, x + 8, 18, 255);
        r->present();
    };
    frame(10);
    frame(10);
    frame(10);
    EXPECT_EQ(r->present_stats().presents, 1);
    frame(12);
    EXPECT_EQ(r->present_stats().presents, 2);
    r->show_whole_window();
    frame(12);
    EXPECT_EQ(r->present_stats().presents, 3) << "the screen lost it: shown again";
}

TEST(Backends, AnOpenGLThatDrawsOnTheProcessorIsKnownByItsName) {
    for (const char* name : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer", "Mesa X11 swrast",
                             "SwiftShader Device (Subzero) (0x0000C0DE)"})
        EXPECT_TRUE(is_software_gl(name)) << name;
    for (const char* name : {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "AMD Radeon RX 580 (polaris10, LLVM 15.0.6)",
                             "NVIDIA GeForce GTX 1060/PCIe/SSE2", "Mali-G52", ""})
        EXPECT_FALSE(is_software_gl(name)) << name;
}

}  // namespace
}  // namespace eng::gfx::test
