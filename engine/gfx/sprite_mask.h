#pragma once
// Which pixels of a sprite count for collisions: one bit per pixel of the
// whole strip (alpha above zero), and the bounding box over all frames.
#include <cstdint>
#include <vector>

#include "engine/gfx/renderer.h"

namespace eng::gfx {

struct SpriteMask {
    int frame_w = 0;
    int frame_h = 0;
    int frames = 0;
    int strip_w = 0;
    std::vector<std::uint64_t> opaque;  // strip_w * frame_h bits, row by row
    BBox bbox;
    bool all_opaque = false;  // every pixel has alpha 255: blending can be skipped

    // Frame numbers wrap around in both directions, as animations count on.
    int wrap_frame(int frame) const { return ((frame % frames) + frames) % frames; }
    // (px, py) in pixels of the frame; false outside it.
    bool hit(int frame, int px, int py) const;
};

// The frames' sizes of a strip of `frames` equal frames side by side; columns
// beyond frames * (width / frames) are ignored.
SpriteMask mask_layout(int width, int height, int frames);

// One frame of w x h pixels, every one of them opaque.
SpriteMask opaque_mask(int w, int h);

// The mask's bits, box and opacity from the strip's 0xAARRGGBB pixels.
void compute_mask(const std::uint32_t* argb, SpriteMask& mask);

}  // namespace eng::gfx
