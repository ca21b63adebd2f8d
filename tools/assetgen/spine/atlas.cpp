/*
 * Packs images into one page, draws them there and describes the page as text. pack stores its
 * regions by input position, so render_page must get the same images in the same order.
 */
#include "tools/assetgen/spine/atlas.h"

#include <algorithm>
#include <numeric>
#include <sstream>
#include <stdexcept>

namespace assetgen::spine {

namespace {

constexpr int kMaxSide = 4096;

// Returns the smallest power of two not below the value: 300 gives 512, and anything up to 1 gives
// 1.
int next_power_of_two(int value) {
    int side = 1;
    while (side < value) side *= 2;
    return side;
}

// Shelf packing into a page `width` wide; returns the height used, or -1 if
// an image is wider than the page.
int place_on_shelves(const std::vector<std::pair<std::string, const Canvas*>>& images,
                     const std::vector<std::size_t>& order, int width, int padding,
                     std::vector<PackedRegion>& regions) {
    // x and y mark the next free corner, and shelf is the tallest image on the current row.
    int x = padding, y = padding, shelf = 0;
    for (std::size_t index : order) {
        const Canvas& image = *images[index].second;
        if (image.width() + 2 * padding > width) return -1;
        // With width 64 and padding 2, a 30-wide image lands at x 2; a second would need 34 + 30 +
        // 2 = 66, so it opens a new shelf.
        if (x + image.width() + padding > width) {
            x = padding;
            y += shelf + padding;
            shelf = 0;
        }
        // Written at the image's input index, not its sorted place, which keeps regions aligned
        // with the images.
        regions[index] = {images[index].first, x, y, image.width(), image.height()};
        x += image.width() + padding;
        shelf = std::max(shelf, image.height());
    }
    return y + shelf + padding;
}

}  // namespace

AtlasPage pack(const std::vector<std::pair<std::string, const Canvas*>>& images, int padding) {
    std::vector<std::size_t> order(images.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting by height wastes less space on each shelf, and the stable sort keeps equal heights
    // in input order, so the layout is repeatable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return images[a].second->height() > images[b].second->height();
    });
    long area = 0;
    for (const auto& image : images) area += long(image.second->width() + padding) * (image.second->height() + padding);

    // Try the narrowest square-ish page first and widen until everything fits.
    for (int width = next_power_of_two(1); width <= kMaxSide; width *= 2) {
        // A page may be at most twice as tall as wide, so this skips widths that cannot hold the
        // area. An area of 10000 rules out 64, which offers 8192, and tries 128.
        if (long(width) * width * 2 < area) continue;
        AtlasPage page;
        page.regions.resize(images.size());
        const int used = place_on_shelves(images, order, width, padding, page.regions);
        if (used < 0 || used > kMaxSide) continue;
        page.width = width;
        page.height = next_power_of_two(used);
        // Too tall for this width, so the next one is tried with a fresh page.
        if (page.height > 2 * width) continue;
        return page;
    }
    throw std::runtime_error("atlas images do not fit on one page");
}

Canvas render_page(const AtlasPage& page, const std::vector<std::pair<std::string, const Canvas*>>& images) {
    Canvas canvas(page.width, page.height);
    for (std::size_t i = 0; i < images.size(); ++i)
        canvas.draw(*images[i].second, page.regions[i].x, page.regions[i].y);
    return canvas;
}

std::string atlas_text(const AtlasPage& page, const std::string& page_file) {
    std::ostringstream out;
    out << page_file << "\n";
    out << "size: " << page.width << "," << page.height << "\n";
    out << "filter: Linear,Linear\n";
    for (const PackedRegion& region : page.regions) {
        out << region.name << "\n";
        out << "bounds: " << region.x << "," << region.y << "," << region.width << "," << region.height << "\n";
    }
    return out.str();
}

}  // namespace assetgen::spine
