#include "engine/gfx/sprite_mask.h"

#include <algorithm>

namespace eng::gfx {

SpriteMask compute_mask(const Image& strip, int frames) {
    SpriteMask m;
    m.frames = frames;
    m.frame_w = strip.width / frames;
    m.frame_h = strip.height;
    m.strip_w = strip.width;
    m.opaque.assign(static_cast<size_t>(strip.width) * strip.height, false);
    BBox box{m.frame_w, m.frame_h, -1, -1};
    std::uint8_t all_alpha = 255;
    // Frame by frame and row by row, so that the box needs no division per pixel.
    for (int f = 0; f < frames; ++f) {
        for (int y = 0; y < strip.height; ++y) {
            const size_t row = static_cast<size_t>(y) * strip.width + static_cast<size_t>(f) * m.frame_w;
            const std::uint8_t* alpha = strip.rgba.data() + row * 4 + 3;
            int first = -1, last = -1;
            for (int x = 0; x < m.frame_w; ++x) {
                const std::uint8_t a = alpha[static_cast<size_t>(x) * 4];
                all_alpha &= a;
                if (a == 0) continue;
                m.opaque[row + static_cast<size_t>(x)] = true;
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
    m.all_opaque = all_alpha == 255;
    // Nothing visible: the whole frame, so that an invisible touch area still works.
    m.bbox = box.right < 0 ? BBox{0, 0, m.frame_w - 1, m.frame_h - 1} : box;
    return m;
}

bool SpriteMask::hit(int frame, int px, int py) const {
    if (frame < 0 || frame >= frames || px < 0 || py < 0 || px >= frame_w || py >= frame_h) return false;
    return opaque[static_cast<size_t>(py) * strip_w + frame * frame_w + px];
}

}  // namespace eng::gfx
