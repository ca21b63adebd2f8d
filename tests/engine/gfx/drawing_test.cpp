// Pictures drawn into the application surface, compared with reference PNGs
// and, where a position is the point, with exact pixels.
#include <gtest/gtest.h>

#include "tests/engine/gfx/gfx_test_support.h"

namespace eng::gfx::test {
namespace {

constexpr int kGrey = 0x808080;
constexpr int kLabelBlue = 14651441;  // RGB 49, 144, 223

class Drawing : public ::testing::Test {
protected:
    void SetUp() override {
        r = headless(64, 48);
        ASSERT_NE(r, nullptr);
        r->resize_surface(64, 48);
        r->set_view(0, 0, 64, 48);
        sprite = r->create_from_image(quadrant_sprite());
        ASSERT_GE(sprite, 0);
        r->set_sprite_origin(sprite, 8, 6);
        r->begin_frame();
        r->clear(kGrey);
    }
    std::unique_ptr<Renderer> r;
    int sprite = -1;
};

TEST_F(Drawing, SpritePlacedByItsOriginAtScaleOneIsPixelExact) {
    r->draw_sprite(sprite, 0, {.x = 20, .y = 10});
    const Image img = r->read_surface_pixels();
    EXPECT_EQ(at(img, 12, 4), 0x808080FFu);  // transparent border
    EXPECT_EQ(at(img, 13, 5), 0xFF0000FFu);  // first red pixel
    EXPECT_EQ(at(img, 19, 9), 0xFF0000FFu);
    EXPECT_EQ(at(img, 20, 9), 0x00FF00FFu);
    EXPECT_EQ(at(img, 19, 10), 0x0000FFFFu);
    EXPECT_EQ(at(img, 26, 14), 0xFFFFFFFFu);
    EXPECT_EQ(at(img, 27, 15), 0x808080FFu);
}

TEST_F(Drawing, ViewMapsRoomUnitsOntoTheWholeSurface) {
    r->set_view(100, 50, 32, 24);  // two surface pixels per room unit
    r->begin_frame();
    r->clear(0);
    r->fill_rect(104, 52, 108, 54, 16777215);
    const Image img = r->read_surface_pixels();
    EXPECT_EQ(at(img, 7, 5), 0x000000FFu);
    EXPECT_EQ(at(img, 8, 4), 0xFFFFFFFFu);
    EXPECT_EQ(at(img, 15, 7), 0xFFFFFFFFu);
    EXPECT_EQ(at(img, 16, 7), 0x000000FFu);
    EXPECT_EQ(at(img, 15, 8), 0x000000FFu);
}

TEST_F(Drawing, RotatedTintedTranslucentSprite) {
    r->draw_sprite(sprite, 0,
                   {.x = 32, .y = 24, .xscale = 2, .yscale = 2, .angle = 30, .bgr = kLabelBlue, .alpha = 0.5f});
    EXPECT_TRUE(matches_reference(r->read_surface_pixels(), "rotated_tinted_alpha"));
}

TEST_F(Drawing, RotationIsCounterclockwiseOnScreen) {
    // After 90 degrees the red top-left quadrant lies bottom-left.
    r->set_sprite_origin(sprite, 0, 0);
    r->draw_sprite(sprite, 0, {.x = 20, .y = 30, .angle = 90});
    const Image img = r->read_surface_pixels();
    EXPECT_EQ(at(img, 23, 27), 0xFF0000FFu);  // near the origin: red
    EXPECT_EQ(at(img, 23, 17), 0x00FF00FFu);  // far along the old x axis, now upwards: green
}

TEST_F(Drawing, TwoFrameStripAndFrameWrapping) {
    Image strip = solid(32, 12, 0xFFFF00FF);
    const Image first = quadrant_sprite();
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) put(strip, x, y, at(first, x, y));
    const int id = r->create_from_image(strip, 2);
    ASSERT_GE(id, 0);
    EXPECT_EQ(r->sprite_width(id), 16);
    EXPECT_EQ(r->sprite_frames(id), 2);
    r->draw_sprite(id, 0, {.x = 4, .y = 4});
    r->draw_sprite(id, 1, {.x = 28, .y = 4});
    r->draw_sprite(id, 3, {.x = 4, .y = 24});    // wraps to frame 1
    r->draw_sprite(id, -2, {.x = 28, .y = 24});  // wraps to frame 0
    const Image img = r->read_surface_pixels();
    EXPECT_EQ(at(img, 4, 4), 0x808080FFu);
    EXPECT_EQ(at(img, 28, 4), 0xFFFF00FFu);
    EXPECT_EQ(at(img, 4, 24), 0xFFFF00FFu);
    EXPECT_EQ(at(img, 29, 25), 0xFF0000FFu);
    EXPECT_TRUE(matches_reference(img, "two_frames"));
}

TEST_F(Drawing, NegativeScalesFlipAboutTheOrigin) {
    r->draw_sprite(sprite, 0, {.x = 16, .y = 12});
    r->draw_sprite(sprite, 0, {.x = 48, .y = 12, .xscale = -1});
    r->draw_sprite(sprite, 0, {.x = 16, .y = 36, .yscale = -1});
    r->draw_sprite(sprite, 0, {.x = 48, .y = 36, .xscale = -1, .yscale = -1});
    const Image img = r->read_surface_pixels();
    EXPECT_EQ(at(img, 54, 7), 0xFF0000FFu);   // mirrored: red on the right
    EXPECT_EQ(at(img, 9, 40), 0xFF0000FFu);   // upside down: red at the bottom
    EXPECT_EQ(at(img, 54, 40), 0xFF0000FFu);  // both
    EXPECT_TRUE(matches_reference(img, "flips"));
}

TEST_F(Drawing, FilledRectanglesAndLines) {
    r->fill_rect(4, 4, 30, 20, 255);               // red
    r->fill_rect(20, 12, 50, 40, 16711680, 0.5f);  // translucent blue
    r->draw_line(2, 44, 60, 30, 3, 65280);         // green
    r->draw_line(40, 2, 40, 46, 1, 16777215, 1);
    const Image img = r->read_surface_pixels();
    EXPECT_EQ(at(img, 4, 4), 0xFF0000FFu);
    EXPECT_EQ(at(img, 29, 19), 0x7F0080FFu);  // half blue over red
    EXPECT_TRUE(matches_reference(img, "rects_and_lines"));
}

TEST_F(Drawing, BlendingOffCopiesAlpha) {
    r->fill_rect(0, 0, 64, 24, 255, 0.25f);
    r->set_blend(false);
    r->fill_rect(0, 24, 64, 48, 255, 0.25f);
    r->draw_sprite(sprite, 0, {.x = 40, .y = 30});
    r->set_blend(true);
    const Image img = r->read_surface_pixels();
    EXPECT_EQ(at(img, 5, 5) & 0xFF, 0xFFu);  // blended: stays opaque
    EXPECT_EQ(at(img, 5, 30), 0xFF000040u);  // copied: red with alpha 0.25
    EXPECT_EQ(at(img, 32, 24) & 0xFF, 0u);   // the sprite's transparent border is copied too
    EXPECT_EQ(at(img, 33, 25), 0xFF0000FFu);
}

TEST_F(Drawing, GeometryWithVertexColoursAndBlendModes) {
    const int page = r->create_from_image(solid(4, 4, 0xFFFFFFFF));
    // Two quads: a white one tinted red, and an additive green one overlapping it.
    const float v[] = {
        8,  8,  0, 0, 1, 0, 0, 1, 40, 8,  1, 0, 1, 0, 0, 1, 40, 40, 1, 1, 1, 0, 0, 1, 8,  40, 0, 1, 1, 0, 0, 1,
        24, 24, 0, 0, 0, 1, 0, 1, 56, 24, 1, 0, 0, 1, 0, 1, 56, 44, 1, 1, 0, 1, 0, 1, 24, 44, 0, 1, 0, 1, 0, 1,
    };
    const int quad[] = {0, 1, 2, 0, 2, 3};
    const int second[] = {4, 5, 6, 4, 6, 7};
    r->draw_geometry(page, v, 8, quad, 6, Blend::normal);
    r->draw_geometry(page, v, 8, second, 6, Blend::additive);
    const Image img = r->read_surface_pixels();
    EXPECT_EQ(at(img, 10, 10), 0xFF0000FFu);
    EXPECT_EQ(at(img, 30, 30), 0xFFFF00FFu);  // red + green
    EXPECT_EQ(at(img, 50, 30), 0x80FF80FFu);  // grey + green
    EXPECT_TRUE(matches_reference(img, "geometry"));
}

TEST_F(Drawing, GeometryIgnoresUnknownTexturesAndBadIndices) {
    const float v[] = {0, 0, 0, 0, 1, 1, 1, 1, 64, 0, 1, 0, 1, 1, 1, 1, 0, 48, 0, 1, 1, 1, 1, 1};
    const int bad[] = {0, 1, 7};
    r->draw_geometry(12345, v, 3, bad, 3, Blend::normal);
    r->draw_geometry(-1, v, 3, bad, 3, Blend::normal);
    EXPECT_EQ(at(r->read_surface_pixels(), 1, 1), 0x808080FFu);
}

}  // namespace
}  // namespace eng::gfx::test
