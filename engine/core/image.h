#pragma once
// A picture in memory: straight (not premultiplied) RGBA, 8 bits a channel,
// rows from top to bottom. The common currency between the text rasteriser,
// PNG files and textures.
#include <cstdint>
#include <vector>

namespace eng {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    bool empty() const { return width <= 0 || height <= 0; }
};

}  // namespace eng
