#pragma once
// The texture atlas text format (".atlas"): pages with their image file names,
// and named regions on them. Both the current form (bounds:/offsets:/rotate: 90)
// and the older one (xy:/size:/orig:/offset:/rotate: true) are read. A region
// reaching outside its page is cut to the page, with a warning.
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/name_map.h"

namespace eng::skel {

enum class Filter { nearest, linear };

struct AtlasPage {
    std::string name;  // the image file name as written in the atlas
    std::string path;  // the same, relative to the file area (the skeleton's folder + name)
    int width = 0;
    int height = 0;
    Filter filter = Filter::nearest;  // magnification filter
    bool premultiplied_alpha = false;
};

struct AtlasRegion {
    std::string name;
    int page = 0;
    int x = 0, y = 0;                // top-left corner on the page, in pixels
    int width = 0, height = 0;       // packed size (whitespace stripped), before rotation
    int offset_x = 0, offset_y = 0;  // stripped pixels on the left and bottom of the original
    int original_width = 0, original_height = 0;
    bool rotated = false;  // packed turned 90 degrees counter-clockwise
    int index = -1;

    struct Uv {
        float u, v;
    };
    // Maps a point of the original image (s to the right, t downwards, both 0..1)
    // to normalised page coordinates. Mesh uvs and region corners both go through
    // here, every vertex of every skin's meshes: inline.
    Uv page_uv(const AtlasPage& page, float s, float t) const {
        // Position inside the packed (stripped) image, x right and y down from its top-left.
        // In floats throughout: the file's offsets may be as large as an int, and their sums more.
        const float px = s * static_cast<float>(original_width) - static_cast<float>(offset_x);
        const float py =
            t * static_cast<float>(original_height) -
            (static_cast<float>(original_height) - static_cast<float>(offset_y) - static_cast<float>(height));
        float page_x = 0, page_y = 0;
        if (rotated) {
            // Packed turned counter-clockwise: the image's top edge lies along the page rectangle's left edge.
            page_x = static_cast<float>(x) + py;
            page_y = static_cast<float>(y) + static_cast<float>(width) - px;
        } else {
            page_x = static_cast<float>(x) + px;
            page_y = static_cast<float>(y) + py;
        }
        return {page_x / static_cast<float>(page.width), page_y / static_cast<float>(page.height)};
    }
};

struct Atlas {
    std::vector<AtlasPage> pages;
    std::vector<AtlasRegion> regions;
    // The first region of that name, or nullptr; with an index, the region of
    // that name and "index:" value.
    const AtlasRegion* find(std::string_view name) const;
    const AtlasRegion* find(std::string_view name, int index) const;

    // Regions by name: the first of each name in the file, and per region the
    // next one of the same name (-1 after the last).
    NameMap first_of_name;
    std::vector<int> next_of_name;
};

struct AtlasResult {
    Atlas atlas;
    std::string error;                  // empty on success
    std::vector<std::string> warnings;  // what was mended, one line each
    bool ok() const { return error.empty(); }
};

AtlasResult parse_atlas(std::string_view text);

}  // namespace eng::skel
