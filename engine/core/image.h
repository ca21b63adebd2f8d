#pragma once
// A picture in memory: straight (not premultiplied) RGBA, 8 bits a channel,
// rows from top to bottom. The common currency between the text rasteriser,
// PNG files and textures.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    bool empty() const { return width <= 0 || height <= 0; }
};

// RGBA bytes whose colours were multiplied by their alpha (an atlas exported
// with premultiplied alpha) back to straight colours, in place, rounded.
inline void straighten_alpha(std::uint8_t* rgba, std::size_t pixels) {
    for (std::size_t i = 0; i < pixels; ++i, rgba += 4) {
        const unsigned a = rgba[3];
        if (a == 255) continue;
        for (int k = 0; k < 3; ++k) {
            const unsigned c = a == 0 ? 0 : (rgba[k] * 255u + a / 2) / a;
            rgba[k] = static_cast<std::uint8_t>(c > 255 ? 255 : c);
        }
    }
}

}  // namespace eng
