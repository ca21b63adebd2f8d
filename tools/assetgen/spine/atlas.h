#pragma once
// Packs named images into one atlas page and writes the page in the Spine
// 4.x text atlas form (page line, size, filter, then each region's bounds).
#include <string>
#include <vector>

#include "tools/assetgen/paint/canvas.h"

namespace assetgen::spine {

struct PackedRegion {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;  // on the page, top-left origin
};

struct AtlasPage {
    int width = 0, height = 0;
    std::vector<PackedRegion> regions;  // in the order the images were given
};

// Places the images on a page whose sides are powers of two, tallest first on
// shelves, with `padding` transparent pixels around each image.
AtlasPage pack(const std::vector<std::pair<std::string, const Canvas*>>& images, int padding = 2);

// The page picture: every image drawn at its packed place.
Canvas render_page(const AtlasPage& page, const std::vector<std::pair<std::string, const Canvas*>>& images);

// The .atlas text for one page stored in the file `page_file`.
std::string atlas_text(const AtlasPage& page, const std::string& page_file);

}  // namespace assetgen::spine
