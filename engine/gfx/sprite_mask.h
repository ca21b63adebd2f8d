#pragma once
// Which pixels of a sprite count for collisions: one bit per pixel of the
// whole strip (alpha above zero), and the bounding box over all frames.
#include <vector>

#include "engine/core/image.h"
#include "engine/gfx/renderer.h"

namespace eng::gfx {

struct SpriteMask {
    int frame_w = 0;
    int frame_h = 0;
    int frames = 0;
    int strip_w = 0;
    std::vector<bool> opaque;  // strip_w * frame_h
    BBox bbox;
    bool all_opaque = false;  // every pixel has alpha 255: blending can be skipped

    // Frame numbers wrap around in both directions, as animations count on.
    int wrap_frame(int frame) const { return ((frame % frames) + frames) % frames; }
    // (px, py) in pixels of the frame; false outside it.
    bool hit(int frame, int px, int py) const;
};

// `frames` equal frames side by side; columns beyond frames * (width / frames) are ignored.
SpriteMask compute_mask(const Image& strip, int frames);

}  // namespace eng::gfx
