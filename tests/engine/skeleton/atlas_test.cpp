#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "engine/skeleton/atlas.h"
#include "tests/engine/skeleton/fixture.h"

namespace eng::skel {
namespace {

// The parameter is the name of a fixture file, so the same expectations run for both spellings of
// the format.
class AtlasForms : public ::testing::TestWithParam<const char*> {};

TEST_P(AtlasForms, ReadsPagesAndRegions) {
    const AtlasResult result = parse_atlas(test::fixture_text(GetParam()));
    ASSERT_TRUE(result.ok()) << result.error;
    const Atlas& atlas = result.atlas;
    ASSERT_EQ(atlas.pages.size(), 1u);
    EXPECT_EQ(atlas.pages[0].name, "parts.png");
    EXPECT_EQ(atlas.pages[0].width, 64);
    EXPECT_EQ(atlas.pages[0].height, 32);
    EXPECT_EQ(atlas.pages[0].filter, Filter::linear);
    ASSERT_EQ(atlas.regions.size(), 2u);

    const AtlasRegion* body = atlas.find("body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->width, 32);
    EXPECT_EQ(body->original_width, 32);  // no offsets given: the packed size
    EXPECT_FALSE(body->rotated);

    const AtlasRegion* head = atlas.find("head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->x, 32);
    // The region is stored turned, covering 16 across and 8 down on the page, yet width and height
    // are given as for the upright picture.
    EXPECT_EQ(head->width, 8);
    EXPECT_EQ(head->height, 16);
    EXPECT_EQ(head->offset_x, 2);
    // The offset counts from the bottom: with an original height of 20, 16 packed and 4 below,
    // nothing was stripped at the top, which is why t starts at 0 in the mapping test.
    EXPECT_EQ(head->offset_y, 4);
    EXPECT_EQ(head->original_width, 20);
    EXPECT_TRUE(head->rotated);
    EXPECT_EQ(atlas.find("tail"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothForms, AtlasForms, ::testing::Values("parts.atlas", "parts_old.atlas"));

TEST(Atlas, PremultipliedAlphaFlag) {
    EXPECT_TRUE(parse_atlas(test::fixture_text("parts.atlas")).atlas.pages[0].premultiplied_alpha);
    EXPECT_FALSE(parse_atlas(test::fixture_text("parts_old.atlas")).atlas.pages[0].premultiplied_alpha);
}

TEST(Atlas, RotatedStrippedRegionMapsImageCornersOntoThePage) {
    const Atlas atlas = parse_atlas(test::fixture_text("parts.atlas")).atlas;
    const AtlasRegion& head = *atlas.find("head");
    const AtlasPage& page = atlas.pages[0];
    // The packed part spans s 0.1..0.5 and t 0..0.8 of the 20 x 20 original; on the
    // page it lies turned counter-clockwise in x 32..48, y 0..8.
    struct Case {
        float s, t, u, v;
    };
    // The span follows from the offsets: s runs from 2/20 to (2 + 8)/20 and t from 0 to 16/20. On
    // the 64 x 32 page, x 32 and 48 become u 0.5 and 0.75, and y 8 becomes v 0.25. Moving right in
    // the picture moves up on the page, so s changes v and t changes u.
    const Case cases[] = {
        {0.1f, 0.0f, 0.5f, 0.25f},   // packed top-left: page bottom-left
        {0.5f, 0.0f, 0.5f, 0.0f},    // packed top-right: page top-left
        {0.5f, 0.8f, 0.75f, 0.0f},   // packed bottom-right: page top-right
        {0.1f, 0.8f, 0.75f, 0.25f},  // packed bottom-left: page bottom-right
    };
    for (const Case& c : cases) {
        const auto uv = head.page_uv(page, c.s, c.t);
        EXPECT_FLOAT_EQ(uv.u, c.u) << c.s << "," << c.t;
        EXPECT_FLOAT_EQ(uv.v, c.v) << c.s << "," << c.t;
    }
    // An unturned region without offsets maps straight: its bottom right corner is at x 32 of 64
    // and y 16 of 32.
    const auto body = atlas.find("body")->page_uv(page, 1, 1);
    EXPECT_FLOAT_EQ(body.u, 0.5f);
    EXPECT_FLOAT_EQ(body.v, 0.5f);
}

TEST(Atlas, BadTextIsAnError) {
    struct Case {
        const char* name;
        const char* text;
    };
    // A text that stops early is refused even when the part already read was good, and "3x" is not
    // taken as 3.
    const Case cases[] = {
        {"truncated inside bounds", "p.png\nsize: 64, 32\nbody\n  bounds: 0, 0, 3"},
        {"region without bounds", "p.png\nsize: 64, 32\nbody\n  rotate: false\n"},
        {"truncated after region name", "p.png\nsize: 64, 32\nbody"},
        {"page without size", "p.png\nfilter: Linear, Linear\nbody\n  bounds: 0, 0, 4, 4\n"},
        {"not a number", "p.png\nsize: 64, 3x\nbody\n  bounds: 0, 0, 4, 4\n"},
        {"property first", "size: 64, 32\n"},
        {"odd rotation", "p.png\nsize: 64, 32\nbody\n  bounds: 0, 0, 4, 4\n  rotate: 45\n"},
        {"empty region", "p.png\nsize: 64, 32\nbody\n  bounds: 0, 0, 0, 4\n"},
    };
    for (const Case& c : cases) EXPECT_FALSE(parse_atlas(c.text).ok()) << c.name;
}

TEST(Atlas, SecondPageAfterBlankLine) {
    const AtlasResult result =
        parse_atlas("a.png\nsize: 8, 8\nx\n bounds: 0, 0, 2, 2\n\nb.png\nsize: 16, 16\ny\n bounds: 1, 1, 2, 2\n");
    // The blank line closes the first page, so b.png is read as a new page and not as a region of
    // a.png; regions then refer to their page by its position in the list.
    ASSERT_TRUE(result.ok()) << result.error;
    ASSERT_EQ(result.atlas.pages.size(), 2u);
    EXPECT_EQ(result.atlas.find("y")->page, 1);
    EXPECT_EQ(result.atlas.find("x")->page, 0);
}

TEST(Atlas, ARegionOutsideItsPageIsCutToItWithOneWarning) {
    // 64 x 32: "edge" runs 6 past the right and 8 past the bottom; "turned" lies
    // rotated, 20 along x from 60; "inside" is fine.
    const AtlasResult result = parse_atlas(
        "p.png\nsize: 64, 32\nedge\n  bounds: 50, 20, 20, 20\nturned\n  bounds: 60, 0, 10, 20\n  rotate: 90\n"
        "inside\n  bounds: 0, 0, 8, 8\n");
    ASSERT_TRUE(result.ok()) << result.error;
    const AtlasRegion& edge = *result.atlas.find("edge");
    // From 50 there are 64 - 50 = 14 left across, and from 20 there are 32 - 20 = 12 left down.
    // The original size is cut as well; otherwise the picture would map as if a part had been
    // stripped.
    EXPECT_EQ(edge.x, 50);
    EXPECT_EQ(edge.width, 14);
    EXPECT_EQ(edge.height, 12);
    EXPECT_EQ(edge.original_width, 14);
    const AtlasRegion& turned = *result.atlas.find("turned");
    // Turned, it would need 20 along x but has 64 - 60 = 4, so the height is cut; the width of 10
    // runs down the page and fits.
    EXPECT_EQ(turned.height, 4);  // its height runs along the page's x
    EXPECT_EQ(turned.width, 10);
    // One warning for each cut region: "edge" overruns two sides but is reported once, and
    // "inside" not at all.
    ASSERT_EQ(result.warnings.size(), 2u);
    EXPECT_NE(result.warnings[0].find("region edge"), std::string::npos) << result.warnings[0];
    EXPECT_NE(result.warnings[1].find("region turned"), std::string::npos) << result.warnings[1];
    // Its whole picture now maps inside the page.
    for (const float s : {0.0f, 1.0f}) {
        for (const float t : {0.0f, 1.0f}) {
            const auto uv = edge.page_uv(result.atlas.pages[0], s, t);
            EXPECT_LE(uv.u, 1.0f);
            EXPECT_LE(uv.v, 1.0f);
        }
    }
}

TEST(Atlas, NumbersAsLargeAsTheyComeAreCutToThePage) {
    // The corners and sizes of huge.atlas are the largest and smallest whole numbers there are.
    const AtlasResult result = parse_atlas(test::fixture_text("huge.atlas"));
    ASSERT_TRUE(result.ok()) << result.error;
    const AtlasPage& page = result.atlas.pages[0];
    struct Case {
        const char* name;
        int x, y, width, height;
    };
    const Case cases[] = {
        {"far", 63, 0, 1, 4},   {"tall", 0, 10, 4, 22},        {"turned", 0, 0, 32, 64},
        {"behind", 0, 0, 1, 1}, {"wide_original", 0, 0, 4, 4},
    };
    for (const Case& c : cases) {
        const AtlasRegion* r = result.atlas.find(c.name);
        ASSERT_NE(r, nullptr) << c.name;
        EXPECT_EQ(std::tie(r->x, r->y, r->width, r->height), std::tie(c.x, c.y, c.width, c.height)) << c.name;
        for (const float s : {0.0f, 1.0f}) {
            for (const float t : {0.0f, 1.0f}) {
                const auto uv = r->page_uv(page, s, t);
                EXPECT_TRUE(std::isfinite(uv.u) && std::isfinite(uv.v)) << c.name;
            }
        }
    }
}

TEST(Atlas, RegionsByNameAndIndex) {
    const AtlasResult result = parse_atlas(
        "p.png\nsize: 64, 32\nrun\n  bounds: 0, 0, 4, 4\n  index: 2\nrun\n  bounds: 4, 0, 4, 4\n  index: 1\n");
    ASSERT_TRUE(result.ok()) << result.error;
    // Without an index the file order decides, so the region with index 2 is found, not the lowest
    // index. With an index the match must be exact, and there is no fallback to another region of
    // that name.
    EXPECT_EQ(result.atlas.find("run")->x, 0);  // the first of the name in the file
    EXPECT_EQ(result.atlas.find("run", 1)->x, 4);
    EXPECT_EQ(result.atlas.find("run", 2)->x, 0);
    EXPECT_EQ(result.atlas.find("run", 3), nullptr);
    EXPECT_EQ(result.atlas.find("walk", 1), nullptr);
}

}  // namespace
}  // namespace eng::skel
