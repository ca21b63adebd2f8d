#pragma once
// Where a sprite's ink is: the pixels with any opacity, in the sprite's own
// pixels or, for a sprite drawn unscaled at a place, in room units.
#include <algorithm>
#include <ostream>
#include <vector>

#include "engine/core/graphics.h"

namespace testing_support {

struct InkRect {
    double left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive; all 0 without ink
    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

inline std::ostream& operator<<(std::ostream& out, const InkRect& r) {
    return out << "[" << r.left << ", " << r.top << " - " << r.right << ", " << r.bottom << "]";
}

struct SpriteInk {
    InkRect rect;            // in the sprite's pixels from its top left
    std::vector<bool> rows;  // which of its rows hold any ink
};

inline SpriteInk sprite_ink(const eng::Graphics& gfx, int sprite) {
    const eng::SpriteSize size = gfx.sprite_size(sprite);
    SpriteInk ink;
    int left = size.width, right = -1, top = size.height, bottom = -1;
    for (int y = 0; y < size.height; ++y) {
        bool inked = false;
        for (int x = 0; x < size.width; ++x) {
            if (!gfx.opaque_pixel(sprite, 0, x + 0.5, y + 0.5)) continue;
            inked = true;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        ink.rows.push_back(inked);
        if (inked) top = std::min(top, y), bottom = std::max(bottom, y);
    }
    if (right >= 0) ink.rect = {double(left), double(top), double(right + 1), double(bottom + 1)};
    return ink;
}

// The ink of a sprite drawn unscaled with its origin at (x, y).
inline InkRect ink_at(const eng::Graphics& gfx, int sprite, double x, double y) {
    const eng::SpriteSize size = gfx.sprite_size(sprite);
    const InkRect r = sprite_ink(gfx, sprite).rect;
    const double dx = x - size.origin_x, dy = y - size.origin_y;
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// The whole picture of a sprite drawn unscaled with its origin at (x, y).
inline InkRect picture_at(const eng::Graphics& gfx, int sprite, double x, double y) {
    const eng::SpriteSize size = gfx.sprite_size(sprite);
    return {x - size.origin_x, y - size.origin_y, x - size.origin_x + size.width, y - size.origin_y + size.height};
}

}  // namespace testing_support
