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
    m.all_opaque = true;
    for (int y = 0; y < strip.height; ++y) {
        for (int x = 0; x < m.frame_w * frames; ++x) {
            const size_t i = static_cast<size_t>(y) * strip.width + x;
            const std::uint8_t alpha = strip.rgba[i * 4 + 3];
            if (alpha != 255) m.all_opaque = false;
            if (alpha == 0) continue;
            m.opaque[i] = true;
            const int fx = x % m.frame_w;
            box.left = std::min(box.left, fx);
            box.right = std::max(box.right, fx);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    // Nothing visible: the whole frame, so that an invisible touch area still works.
    m.bbox = box.right < 0 ? BBox{0, 0, m.frame_w - 1, m.frame_h - 1} : box;
    return m;
}

bool SpriteMask::hit(int frame, int px, int py) const {
    if (frame < 0 || frame >= frames || px < 0 || py < 0 || px >= frame_w || py >= frame_h) return false;
    return opaque[static_cast<size_t>(py) * strip_w + frame * frame_w + px];
}

}  // namespace eng::gfx
