// Collision rectangles of images: the box of the opaque pixels, a rectangle set
// by hand (which may reach beyond the frame) until it is reset, and pixel-exact
// masks.
#include <gtest/gtest.h>

#include "engine/core/renderer_graphics.h"

namespace {

// A 20 x 10 frame, transparent except the pixels (4..11, 2..6).
eng::Image patch() {
    // All bytes start at zero, and only the fourth byte of a pixel, its alpha, is set. The colour
    // stays black, so the box can only come from alpha.
    eng::Image img{20, 10, std::vector<std::uint8_t>(20 * 10 * 4, 0)};
    for (int y = 2; y <= 6; ++y)
        for (int x = 4; x <= 11; ++x) img.rgba[static_cast<std::size_t>((y * 20 + x) * 4 + 3)] = 255;
    return img;
}

// The graphics object is built from the renderer, so the renderer must be declared first; it is
// then also destroyed last.
struct Images {
    std::unique_ptr<eng::gfx::Renderer> renderer = eng::gfx::Renderer::create({true, 64, 64, "test", false});
    eng::RendererGraphics graphics{*renderer};
};

// The assertion returns from this helper before an empty box could be read.
void expect_box(const std::optional<eng::CollisionBox>& box, double l, double t, double r, double b) {
    ASSERT_TRUE(box.has_value());
    EXPECT_DOUBLE_EQ(box->left, l);
    EXPECT_DOUBLE_EQ(box->top, t);
    EXPECT_DOUBLE_EQ(box->right, r);
    EXPECT_DOUBLE_EQ(box->bottom, b);
}

TEST(CollisionBox, IsTheOpaquePixelsUntilOneIsSetAndAgainAfterAReset) {
    Images im;
    eng::Graphics& gfx = im.graphics;
    const int sprite = gfx.image_from_pixels(patch());
    ASSERT_GE(sprite, 0);
    // The right and bottom edges lie one past the last opaque pixel: columns 4 to 11 give 4 and
    // 12, rows 2 to 6 give 2 and 7.
    expect_box(gfx.collision_box(sprite), 4, 2, 12, 7);
    gfx.set_collision_box(sprite, eng::CollisionBox{-28.5, -1, 40.5, 7});  // beyond the frame
    expect_box(gfx.collision_box(sprite), -28.5, -1, 40.5, 7);
    gfx.set_collision_box(sprite, std::nullopt);
    expect_box(gfx.collision_box(sprite), 4, 2, 12, 7);

    // A box is set by hand before the sprite is freed, so freeing must drop that one as well.
    gfx.set_collision_box(sprite, eng::CollisionBox{0, 0, 1, 1});
    gfx.free_sprite(sprite);
    EXPECT_FALSE(gfx.collision_box(sprite).has_value());
    EXPECT_FALSE(gfx.collision_box(-1).has_value());
}

TEST(CollisionBox, APreciseMaskIsAskedForPerSprite) {
    Images im;
    eng::Graphics& gfx = im.graphics;
    const int exact = gfx.image_from_pixels(patch()), plain = gfx.image_from_pixels(patch());
    gfx.set_precise_mask(exact);
    EXPECT_TRUE(gfx.precise_mask(exact));
    EXPECT_FALSE(gfx.precise_mask(plain));
    EXPECT_TRUE(gfx.opaque_pixel(exact, 0, 4.2, 2.9));
    // Coordinates are cut down to their pixel, not rounded: 3.9 lies in the transparent column 3,
    // while rounding would reach the opaque column 4.
    EXPECT_FALSE(gfx.opaque_pixel(exact, 0, 3.9, 2.9));
    EXPECT_FALSE(gfx.opaque_pixel(exact, 0, 12, 4));
}

}  // namespace
