/*
 * Checks the atlas packer on several sets of picture sizes, and the text form of a page on a fixed
 * example. The packing test looks at properties, not exact positions, so another layout passes as
 * long as regions keep their order, names and sizes, stay on the page and do not overlap.
 */
#include "tools/assetgen/spine/atlas.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace {

using namespace assetgen;

struct Case {
    const char* name;
    std::vector<std::pair<int, int>> sizes;
};

class AtlasPacking : public ::testing::TestWithParam<Case> {};

TEST_P(AtlasPacking, RegionsFitThePageAndNeverOverlap) {
    // Owns the pictures that images points to; being on the heap, they stay put when the vector
    // grows.
    std::vector<std::unique_ptr<Canvas>> canvases;
    std::vector<std::pair<std::string, const Canvas*>> images;
    for (std::size_t i = 0; i < GetParam().sizes.size(); ++i) {
        canvases.push_back(std::make_unique<Canvas>(GetParam().sizes[i].first, GetParam().sizes[i].second));
        std::string name = "region";
        name += std::to_string(i);
        images.emplace_back(name, canvases.back().get());
    }
    const spine::AtlasPage page = spine::pack(images);
    // Zero only for powers of two (or 0): 256 & 255 is 0, while 300 & 299 is 296.
    EXPECT_EQ(page.width & (page.width - 1), 0);
    EXPECT_EQ(page.height & (page.height - 1), 0);
    // Must stop the test on failure, since the loop indexes images by region.
    ASSERT_EQ(page.regions.size(), images.size());
    for (std::size_t i = 0; i < page.regions.size(); ++i) {
        const auto& a = page.regions[i];
        EXPECT_EQ(a.name, images[i].first);
        EXPECT_EQ(a.width, images[i].second->width());
        EXPECT_EQ(a.height, images[i].second->height());
        EXPECT_GE(a.x, 0);
        EXPECT_GE(a.y, 0);
        EXPECT_LE(a.x + a.width, page.width);
        EXPECT_LE(a.y + a.height, page.height);
        for (std::size_t j = i + 1; j < page.regions.size(); ++j) {
            const auto& b = page.regions[j];
            // One clear side is enough, and regions that share an edge count as apart.
            const bool apart =
                a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, AtlasPacking,
                         ::testing::Values(Case{"one", {{100, 50}}},
                                           Case{"mixed", {{140, 72}, {112, 78}, {34, 38}, {50, 22}, {30, 30}}},
                                           Case{"wide", {{1000, 10}, {10, 1000}, {300, 300}}},
                                           Case{"many", std::vector<std::pair<int, int>>(40, {60, 45})}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AtlasText, PageLineSizeFilterThenBoundsPerRegion) {
    spine::AtlasPage page{256, 128, {{"board", 2, 3, 140, 72}, {"cone", 144, 2, 34, 38}}};
    EXPECT_EQ(spine::atlas_text(page, "sign.png"),
              "sign.png\nsize: 256,128\nfilter: Linear,Linear\n"
              "board\nbounds: 2,3,140,72\ncone\nbounds: 144,2,34,38\n");
}

}  // namespace
