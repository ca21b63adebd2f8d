/*
 * Reads ink from the alpha channel of a rendered image: a pixel with alpha above zero counts as
 * ink, whatever its colour.
 */
#pragma once
// Questions tests ask of a rendered text image.
#include <cstdint>

#include "engine/core/image.h"

namespace eng::text::test {

// Four bytes a pixel, row after row, alpha last: in an image 10 wide, pixel (2, 1) is at (1 * 10 +
// 2) * 4 + 3 = 51. The position is not checked against the image.
inline std::uint8_t alpha(const Image& image, int x, int y) {
    return image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3];
}

// Pixels with any ink in rows [first_row, last_row).
inline int ink_pixels(const Image& image, int first_row = 0, int last_row = -1) {
    // A negative last_row stands for the full height.
    if (last_row < 0) last_row = image.height;
    int count = 0;
    for (int y = first_row; y < last_row; ++y) {
        for (int x = 0; x < image.width; ++x) count += alpha(image, x, y) > 0 ? 1 : 0;
    }
    return count;
}

struct InkBounds {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
};

inline InkBounds ink_bounds(const Image& image) {
    // Starts inside out, so the first inked pixel sets all four sides. Without ink, left stays at
    // the width and right at 0.
    InkBounds b{image.width, image.height, 0, 0};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (alpha(image, x, y) == 0) continue;
            if (x < b.left) b.left = x;
            if (y < b.top) b.top = y;
            if (x + 1 > b.right) b.right = x + 1;
            if (y + 1 > b.bottom) b.bottom = y + 1;
        }
    }
    return b;
}

// Tells blended edges from ink that is only fully on or off.
inline bool has_partial_alpha(const Image& image) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const int a = alpha(image, x, y);
            if (a > 0 && a < 255) return true;
        }
    }
    return false;
}

}  // namespace eng::text::test
