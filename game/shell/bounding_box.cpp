#include "game/shell/bounding_box.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/runtime.h"

namespace game {

std::optional<Box> bounding_box(const eng::Instance& inst, int mask) {
    const int sprite = mask != eng::no_sprite ? mask : inst.sprite_index;
    if (sprite == eng::no_sprite) return std::nullopt;
    const eng::SpriteSize size = inst.runtime().graphics().sprite_size(sprite);
    if (size.width <= 0 || size.height <= 0) return std::nullopt;
    const double l = -size.origin_x * inst.image_xscale, r = (size.width - size.origin_x) * inst.image_xscale;
    const double t = -size.origin_y * inst.image_yscale, b = (size.height - size.origin_y) * inst.image_yscale;
    if (inst.image_angle == 0)
        return Box{inst.x + std::min(l, r), inst.y + std::min(t, b), inst.x + std::max(l, r), inst.y + std::max(t, b)};
    // Counterclockwise on screen, where y grows downward.
    const double a = inst.image_angle * std::numbers::pi / 180;
    const double c = std::cos(a), s = std::sin(a);
    Box box{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const double cx : {l, r}) {
        for (const double cy : {t, b}) {
            const double px = inst.x + cx * c + cy * s, py = inst.y - cx * s + cy * c;
            box = {std::min(box.left, px), std::min(box.top, py), std::max(box.right, px), std::max(box.bottom, py)};
        }
    }
    return box;
}

}  // namespace game
