/*
 * Converts between a sprite's pixels and room units in both directions. bounding_box takes the
 * collision rectangle forward through origin, scale, rotation and position; on_opaque_pixel takes
 * a room point back through the same steps in reverse. A change to the order or signs in one must
 * be matched in the other.
 */
#include "game/shell/bounding_box.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/runtime.h"

namespace game {

std::optional<Box> bounding_box(const eng::Instance& inst, int mask) {
    const int sprite = mask_sprite(inst, mask);
    eng::Graphics& gfx = inst.runtime().graphics();
    const std::optional<eng::CollisionBox> rect = gfx.collision_box(sprite);
    if (!rect) return std::nullopt;
    const eng::SpriteSize size = gfx.sprite_size(sprite);
    const double l = (rect->left - size.origin_x) * inst.image_xscale;
    const double r = (rect->right - size.origin_x) * inst.image_xscale;
    const double t = (rect->top - size.origin_y) * inst.image_yscale;
    const double b = (rect->bottom - size.origin_y) * inst.image_yscale;
    // A negative scale swaps the edges, hence min and max: with origin 10 and scale -1, edges 2
    // and 30 become 8 and -20.
    if (inst.image_angle == 0)
        return Box{inst.x + std::min(l, r), inst.y + std::min(t, b), inst.x + std::max(l, r), inst.y + std::max(t, b)};
    // Counterclockwise on screen, where y grows downward.
    const double a = inst.image_angle * std::numbers::pi / 180;
    const double c = std::cos(a), s = std::sin(a);
    // The box starts inside out, so the first corner replaces all four edges.
    Box box{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const double cx : {l, r}) {
        for (const double cy : {t, b}) {
            // At 90 degrees a corner 10 to the right of the origin lands 10 above it, at y - 10.
            const double px = inst.x + cx * c + cy * s, py = inst.y - cx * s + cy * c;
            box = {std::min(box.left, px), std::min(box.top, py), std::max(box.right, px), std::max(box.bottom, py)};
        }
    }
    return box;
}

bool on_opaque_pixel(const eng::Instance& inst, int mask, double px, double py) {
    // The scales are divisors below, and an instance scaled to zero covers no pixel.
    if (inst.image_xscale == 0 || inst.image_yscale == 0) return false;
    const int sprite = mask_sprite(inst, mask);
    const eng::Graphics& gfx = inst.runtime().graphics();
    // Back into the sprite's pixels: undo the move, the rotation and the scale.
    const double a = inst.image_angle * std::numbers::pi / 180;
    const double c = std::cos(a), s = std::sin(a);
    const double dx = px - inst.x, dy = py - inst.y;
    const eng::SpriteSize size = gfx.sprite_size(sprite);
    const double lx = (dx * c - dy * s) / inst.image_xscale + size.origin_x;
    const double ly = (dx * s + dy * c) / inst.image_yscale + size.origin_y;
    return gfx.opaque_pixel(sprite, static_cast<int>(std::floor(inst.image_index)), lx, ly);
}

}  // namespace game
