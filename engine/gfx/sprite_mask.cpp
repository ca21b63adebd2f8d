/*
 * Turns the pixels of a sprite strip into hit bits and answers point queries against them.
 * mask_layout sets the sizes first, then compute_mask or opaque_mask fills bits, box and opacity.
 * hit finds a pixel with the same row-by-row index over the whole strip that the filling used, so
 * the two must change together.
 */
#include "engine/gfx/sprite_mask.h"

#include <algorithm>

namespace eng::gfx {

SpriteMask mask_layout(int width, int height, int frames) {
    SpriteMask m;
    m.frames = frames;
    // Integer division, so frames must not be zero: 10 columns in 3 frames give 3 each, and column
    // 9 belongs to none.
    m.frame_w = width / frames;
    m.frame_h = height;
    m.strip_w = width;
    return m;
}

SpriteMask opaque_mask(int w, int h) {
    SpriteMask m = mask_layout(w, h, 1);
    m.opaque.assign((static_cast<std::size_t>(w) * h + 63) / 64, ~std::uint64_t{0});
    m.bbox = {0, 0, w - 1, h - 1};
    m.all_opaque = true;
    return m;
}

void compute_mask(const std::uint32_t* argb, SpriteMask& m) {
    const std::size_t bits = static_cast<std::size_t>(m.strip_w) * m.frame_h;
    m.opaque.assign((bits + 63) / 64, 0);
    // Starts inside out, so the first visible pixel sets all four sides; right stays -1 when there
    // is none.
    BBox box{m.frame_w, m.frame_h, -1, -1};
    std::uint32_t all_alpha = 0xFF000000u;
    // Frame by frame and row by row, so that the box needs no division per pixel.
    for (int f = 0; f < m.frames; ++f) {
        for (int y = 0; y < m.frame_h; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * m.strip_w + static_cast<std::size_t>(f) * m.frame_w;
            const std::uint32_t* p = argb + row;
            int first = -1, last = -1;
            for (int x = 0; x < m.frame_w; ++x) {
                // Comes before the skip below, so that fully transparent pixels clear all_opaque
                // too.
                all_alpha &= p[x];
                if (p[x] < 0x01000000u) continue;
                // With a strip 100 wide and frames of 50, pixel (3, 2) of frame 1 is bit 2 * 100 +
                // 50 + 3 = 253: word 3, bit 61.
                const std::size_t bit = row + static_cast<std::size_t>(x);
                m.opaque[bit / 64] |= std::uint64_t{1} << (bit % 64);
                if (first < 0) first = x;
                last = x;
            }
            if (first < 0) continue;
            box.left = std::min(box.left, first);
            box.right = std::max(box.right, last);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    m.all_opaque = (all_alpha & 0xFF000000u) == 0xFF000000u;
    // Nothing visible: the whole frame, so that an invisible touch area still works.
    m.bbox = box.right < 0 ? BBox{0, 0, m.frame_w - 1, m.frame_h - 1} : box;
}

bool SpriteMask::hit(int frame, int px, int py) const {
    if (frame < 0 || frame >= frames || px < 0 || py < 0 || px >= frame_w || py >= frame_h) return false;
    const std::size_t bit = static_cast<std::size_t>(py) * strip_w + static_cast<std::size_t>(frame) * frame_w + px;
    return (opaque[bit / 64] >> (bit % 64)) & 1;
}

}  // namespace eng::gfx
