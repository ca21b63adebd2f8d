// Our rasteriser's rules, seen through headless drawing: which pixels an edge
// covers, that triangles sharing an edge neither overlap nor leave gaps (also
// across the bands that threads draw), and the blend equations' rounding.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/gfx/raster.h"
#include "tests/engine/gfx/gfx_test_support.h"

namespace eng::gfx::test {
namespace {

TEST(Raster, Div255RoundsToNearest) {
    for (std::uint32_t x = 0; x <= 255 * 255; ++x) {
        ASSERT_EQ(div255(x), static_cast<std::uint32_t>(std::lround(x / 255.0))) << x;
    }
}

// A pixel is covered when its centre lies inside; centres on a left or top
// edge count, on a right or bottom edge not.
TEST(Raster, PixelCentresDecideCoverage) {
    struct Case {
        float from, to;
        int first, last;  // covered columns and rows, inclusive
    };
    const Case cases[] = {
        {0.5f, 2.5f, 0, 1}, {0.49f, 2.51f, 0, 2}, {0.51f, 2.49f, 1, 1}, {1, 3, 1, 2}, {1.2f, 1.4f, 1, 0},
    };
    auto r = headless(8, 8);
    ASSERT_NE(r, nullptr);
    r->resize_surface(8, 8);
    r->set_view(0, 0, 8, 8);
    for (const Case& c : cases) {
        r->begin_frame();
        r->clear(0);
        r->fill_rect(c.from, c.from, c.to, c.to, 16777215);
        const Image img = r->read_surface_pixels();
        for (int i = 0; i < 8; ++i) {
            const bool inside = i >= c.first && i <= c.last;
            const int mid = std::max(c.first, 0);
            EXPECT_EQ(at(img, i, mid) == 0xFFFFFFFFu, inside && c.first <= c.last)
                << c.from << ".." << c.to << " column " << i;
            EXPECT_EQ(at(img, mid, i) == 0xFFFFFFFFu, inside && c.first <= c.last)
                << c.from << ".." << c.to << " row " << i;
        }
    }
}

// A grid of cells with jittered inner vertices, drawn translucent in one call:
// inside the outline every pixel is blended exactly once, outside none.
TEST(Raster, SharedEdgesNeitherOverlapNorGap) {
    constexpr int kSide = 200;  // several bands of rows
    constexpr int kCells = 7;
    const float lo = 10, hi = 190;
    auto r = headless(kSide, kSide);
    ASSERT_NE(r, nullptr);
    r->resize_surface(kSide, kSide);
    r->set_view(0, 0, kSide, kSide);
    const int page = r->create_from_image(solid(2, 2, 0xFFFFFFFF));
    std::vector<float> v;
    for (int j = 0; j <= kCells; ++j) {
        for (int i = 0; i <= kCells; ++i) {
            const bool inner = i > 0 && i < kCells && j > 0 && j < kCells;
            const float jx = inner ? std::sin(static_cast<float>(i * 7 + j * 3)) * 9.3f : 0;
            const float jy = inner ? std::cos(static_cast<float>(i * 5 + j * 11)) * 8.7f : 0;
            const float x = lo + (hi - lo) * static_cast<float>(i) / kCells + jx;
            const float y = lo + (hi - lo) * static_cast<float>(j) / kCells + jy;
            v.insert(v.end(), {x, y, 0.5f, 0.5f, 1, 0, 0, 0.5f});
        }
    }
    std::vector<int> idx;
    for (int j = 0; j < kCells; ++j) {
        for (int i = 0; i < kCells; ++i) {
            const int a = j * (kCells + 1) + i, b = a + 1, c = a + kCells + 2, d = a + kCells + 1;
            // Alternate the diagonal so that edges meet at every orientation.
            if ((i + j) % 2)
                idx.insert(idx.end(), {a, b, c, a, c, d});
            else
                idx.insert(idx.end(), {a, b, d, b, c, d});
        }
    }
    r->begin_frame();
    r->clear(0);
    r->draw_geometry(page, v.data(), static_cast<int>(v.size() / 8), idx.data(), static_cast<int>(idx.size()),
                     Blend::normal);
    const Image img = r->read_surface_pixels();
    const std::uint32_t once = 0x800000FFu;  // red at alpha 128 over black
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const bool inside = x >= 10 && x < 190 && y >= 10 && y < 190;
            ASSERT_EQ(at(img, x, y), inside ? once : 0x000000FFu) << "at " << x << ", " << y;
        }
    }
}

// Vertices from broken skeleton data: nothing non-finite is drawn, and nothing
// overflows (the sanitizer build checks the arithmetic).
TEST(Raster, ExtremeVerticesAreSafe) {
    const float nan = std::nanf(""), inf = INFINITY;
    struct Case {
        const char* name;
        float x[3], y[3], u[3];
        float red;  // of the vertex colours
        bool draws_nothing;
    };
    const Case cases[] = {
        {"not a number", {0, nan, 8}, {0, 8, 8}, {0, 1, 1}, 1, true},
        {"infinite", {0, inf, 8}, {0, 8, 8}, {0, 1, 1}, 1, true},
        {"texture coordinate not a number", {0, 8, 8}, {0, 0, 8}, {0, nan, 1}, 1, true},
        {"far beyond the target", {-1e30f, 1e30f, 0}, {-1e30f, -1e30f, 1e30f}, {0, 1, 0}, 1, false},
        {"huge texture coordinates", {0, 8, 8}, {0, 0, 8}, {-1e20f, 1e20f, 3e19f}, 1, false},
        {"sliver of huge slope", {-3e38f, 3e38f, 4}, {0.5f, 0.5000001f, 8}, {0, 1, 1}, 1, false},
        {"colour not a number", {0, 8, 8}, {0, 0, 8}, {0, 1, 1}, nan, false},
    };
    auto r = headless(8, 8);
    ASSERT_NE(r, nullptr);
    r->resize_surface(8, 8);
    r->set_view(0, 0, 8, 8);
    const int page = r->create_from_image(quadrant_sprite());
    const int tri[] = {0, 1, 2};
    for (const Case& c : cases) {
        r->begin_frame();
        r->clear(0x808080);
        std::vector<float> v;
        for (int i = 0; i < 3; ++i) v.insert(v.end(), {c.x[i], c.y[i], c.u[i], 0.5f, c.red, 1, 1, 1});
        r->draw_geometry(page, v.data(), 3, tri, 3, Blend::normal);
        const Image img = r->read_surface_pixels();
        if (!c.draws_nothing) continue;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) ASSERT_EQ(at(img, x, y), 0x808080FFu) << c.name;
    }
}

// A copy over the whole target makes what was drawn before it invisible (and
// is skipped then); a copy over less must leave the rest alone.
TEST(Raster, CopiesOverTheWholeTargetReplaceEverything) {
    struct Case {
        float x1, y1, x2, y2;
        std::uint32_t right_column;  // what the last column shows afterwards
    };
    const Case cases[] = {
        {0, 0, 16, 8, 0xFF000080u},
        {-5, -5, 21, 13, 0xFF000080u},
        {0, 0, 15, 8, 0x00FF00FFu},
        {0, 0.6f, 16, 8, 0xFF000080u},
    };
    auto r = headless(16, 8);
    ASSERT_NE(r, nullptr);
    r->resize_surface(16, 8);
    r->set_view(0, 0, 16, 8);
    for (const Case& c : cases) {
        r->begin_frame();
        r->clear(65280);  // green
        r->fill_rect(4, 2, 12, 6, 16711680);
        r->set_blend(false);
        r->fill_rect(c.x1, c.y1, c.x2, c.y2, 255, 0.5f);
        r->set_blend(true);
        const Image img = r->read_surface_pixels();
        EXPECT_EQ(at(img, 15, 4), c.right_column) << c.x1 << ", " << c.y1 << " to " << c.x2 << ", " << c.y2;
        EXPECT_EQ(at(img, 6, 4), 0xFF000080u);
        EXPECT_EQ(at(img, 6, 0), c.y1 < 0.5f ? 0xFF000080u : 0x00FF00FFu);
    }
}

// One source pixel over one destination, in each blend mode, rounded as a GPU
// does: source (192, 128, 64) at alpha 128 over (128, 64, 32).
TEST(Raster, BlendEquations) {
    struct Case {
        Blend mode;
        float dst_alpha;
        std::uint32_t expected;  // 0xRRGGBBAA
    };
    const Case cases[] = {
        {Blend::normal, 1, 0xA06030FFu},      {Blend::normal, 0.5f, 0xA06030C0u}, {Blend::additive, 1, 0xE08040FFu},
        {Blend::additive, 0.5f, 0xE0804080u}, {Blend::multiply, 1, 0xA04018FFu},  {Blend::screen, 1, 0xE0A058FFu},
    };
    auto r = headless(4, 4);
    ASSERT_NE(r, nullptr);
    r->resize_surface(4, 4);
    r->set_view(0, 0, 4, 4);
    const int page = r->create_from_image(solid(1, 1, 0xC0804080u));
    const float v[] = {0, 0, 0, 0, 1, 1, 1, 1, 4, 0, 1, 0, 1, 1, 1, 1, 4, 4, 1, 1, 1, 1, 1, 1, 0, 4, 0, 1, 1, 1, 1, 1};
    const int quad[] = {0, 1, 2, 0, 2, 3};
    for (const Case& c : cases) {
        r->begin_frame();
        r->clear(0x204080, c.dst_alpha);  // blue-green-red: (128, 64, 32)
        r->draw_geometry(page, v, 4, quad, 6, c.mode);
        EXPECT_EQ(at(r->read_surface_pixels(), 2, 2), c.expected) << "mode " << static_cast<int>(c.mode);
    }
}

// Triangles that blend or add only transparent texels are skipped; a visible
// texel column at the edge of a transparent region must still show.
TEST(Raster, AStretchedTransparentRegionShowsItsVisibleEdge) {
    struct Case {
        float u1;           // right edge of a region 16 texels wide, in texels of 48
        bool shows_colour;  // some pixel shows a visible column
    };
    // Filtered: the last pixel's sample lies a quarter texel left of u1, between two columns.
    const Case cases[] = {{14, false}, {15, false}, {16, true}, {17, true}, {32, true}, {32.25f, true}, {48, true}};
    auto r = headless(32, 8);
    ASSERT_NE(r, nullptr);
    r->resize_surface(32, 8);
    r->set_view(0, 0, 32, 8);
    // Transparent but for the columns 16 and 32 to 47.
    Image picture = solid(48, 20, 0x00000000u);
    for (int y = 0; y < 20; ++y) {
        put(picture, 16, y, 0xFF0000FFu);
        for (int x = 32; x < 48; ++x) put(picture, x, y, 0x00FF00FFu);
    }
    const int sprite = r->create_from_image(picture);
    for (const Case& c : cases) {
        for (const Blend mode : {Blend::normal, Blend::additive}) {
            r->begin_frame();
            r->clear(0x000000);
            const float u1 = c.u1 / 48;
            const float v[] = {0, 0, u1 - 16.0f / 48, 0, 1, 1, 1, 1, 32, 0, u1, 0, 1, 1, 1, 1, 32, 8, u1, 1, 1, 1, 1, 1,
                               0, 8, u1 - 16.0f / 48, 1, 1, 1, 1, 1};
            const int quad[] = {0, 1, 2, 0, 2, 3};
            r->draw_geometry(sprite, v, 4, quad, 6, mode);
            const Image img = r->read_surface_pixels();
            bool shows = false;
            for (int x = 0; x < 32; ++x) shows = shows || at(img, x, 4) != 0x000000FFu;
            EXPECT_EQ(shows, c.shows_colour) << c.u1 << " in mode " << static_cast<int>(mode);
        }
    }
}

// A filtered sample mixes its four texels as a GPU's linear filter does: the
// coordinate rounded to a 256th of a texel, the two rows mixed by its weight
// and rounded, then the two columns, clamped at the picture's edges. Texels
// of every kind (opaque, translucent, transparent, equal neighbours), sampled
// upright and sheared at coordinates that are exact binary fractions.
TEST(Raster, FilteredSamplesMixRowsThenColumnsEachRounded) {
    constexpr int kTexels = 12, kSide = 96;
    PixelImage texture;
    texture.w = texture.h = kTexels;
    texture.version = new_picture_version();
    std::uint32_t seed = 12345;
    for (int i = 0; i < kTexels * kTexels; ++i) {
        seed = seed * 1103515245u + 12345u;
        // Transparent with a colour often: four of them side by side must still mix to their colour.
        const std::uint32_t kinds[] = {seed | 0xFF000000u, seed, seed & 0x00FFFFFFu, seed & 0x00FFFFFFu, 0xFF336699u};
        texture.pixels.push_back(kinds[(seed >> 28) % 5]);
    }
    find_alpha_tiles(texture);
    const auto sample = [&](double u, double v) {
        const auto place = [](double c, int& first, std::uint32_t& weight) {
            const double at = c - 0.5 + 1.0 / 512;
            first = static_cast<int>(std::floor(at));
            weight = static_cast<std::uint32_t>(std::floor((at - first) * 256));
        };
        int x, y;
        std::uint32_t wx, wy;
        place(u, x, wx);
        place(v, y, wy);
        const auto texel = [&](int tx, int ty) {
            return texture.pixels[static_cast<std::size_t>(std::clamp(ty, 0, kTexels - 1)) * kTexels +
                                  std::clamp(tx, 0, kTexels - 1)];
        };
        std::uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const auto ch = [&](int tx, int ty) { return (texel(tx, ty) >> shift) & 0xFFu; };
            const std::uint32_t left = (ch(x, y) * (256 - wy) + ch(x, y + 1) * wy + 128) >> 8;
            const std::uint32_t right = (ch(x + 1, y) * (256 - wy) + ch(x + 1, y + 1) * wy + 128) >> 8;
            out |= ((left * (256 - wx) + right * wx + 128) >> 8) << shift;
        }
        return out;
    };
    struct Case {
        const char* name;
        float u[3], v[3];  // at the target's corners (0, 0), (side, 0) and (0, side), 0..1 over the texture
        double du_dx, du_dy, dv_dx, dv_dy;  // in texels a pixel
    };
    const double step = 1.0 * kTexels / kSide;
    const Case cases[] = {
        {"upright", {0, 1, 0}, {0, 0, 1}, step, 0, 0, step},
        {"mirrored", {1, 0, 1}, {0, 0, 1}, -step, 0, 0, step},
        {"sheared", {0, 1, 0.5f}, {0, 0.5f, 1}, step, step / 2, step / 2, step},
    };
    // Blended over opaque grey: the sample's colour by its alpha, rounded as a GPU does.
    constexpr std::uint32_t kGrey = 0xFF808080u, kPoison = 0x12345678u;
    const auto over_grey = [&](std::uint32_t s) {
        const std::uint32_t sa = s >> 24;
        std::uint32_t out = 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8)
            out |= div255(((s >> shift) & 0xFFu) * sa + ((kGrey >> shift) & 0xFFu) * (255 - sa)) << shift;
        return sa == 255 ? s : out;
    };
    for (const Case& c : cases) {
        const RasterVertex a{0, 0, c.u[0], c.v[0]}, b{kSide, 0, c.u[1], c.v[1]}, d{0, kSide, c.u[2], c.v[2]};
        const auto draw = [&](RasterBlend mode, std::uint32_t under) {
            Triangle t;
            EXPECT_TRUE(setup_triangle(a, b, d, texture, mode, kSide, kSide, true, t)) << c.name;
            PixelImage target;
            target.w = target.h = kSide;
            target.pixels.assign(kSide * kSide, under);
            draw_rows(t, target.view(), 0, kSide);
            return target.pixels;
        };
        const std::vector<std::uint32_t> copied = draw(RasterBlend::copy, kPoison);
        const std::vector<std::uint32_t> blended = draw(RasterBlend::blend, kGrey);
        int drawn = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * kSide + x;
                if (copied[i] == kPoison) continue;
                ++drawn;
                const double cx = x + 0.5, cy = y + 0.5;
                const std::uint32_t expected = sample(c.u[0] * kTexels + cx * c.du_dx + cy * c.du_dy,
                                                      c.v[0] * kTexels + cx * c.dv_dx + cy * c.dv_dy);
                ASSERT_EQ(copied[i], expected) << c.name << " at " << x << ", " << y;
                ASSERT_EQ(blended[i], over_grey(expected)) << c.name << " blended at " << x << ", " << y;
            }
        }
        EXPECT_GT(drawn, kSide * kSide * 2 / 5) << c.name;
    }
}

// A tinted texel is the product of each of its channels with the tint's,
// rounded to the nearest: every channel value under a few tints.
TEST(Raster, TintsMultiplyEachChannelRoundedToTheNearest) {
    constexpr int kSide = 16;
    PixelImage texture;
    texture.w = texture.h = kSide;
    texture.version = new_picture_version();
    for (std::uint32_t i = 0; i < kSide * kSide; ++i)
        texture.pixels.push_back(i << 24 | (255 - i) << 16 | ((i * 7) & 0xFFu) << 8 | ((i * 13 + 5) & 0xFFu));
    for (const std::uint32_t tint : {0xFFFFFFFFu, 0x80FF4001u, 0x01020304u, 0xFE7F80FFu}) {
        const RasterVertex a{0, 0, 0, 0, tint}, b{kSide, 0, 1, 0, tint}, c{0, kSide, 0, 1, tint};
        const RasterVertex d{kSide, kSide, 1, 1, tint};
        PixelImage target;
        target.w = target.h = kSide;
        target.pixels.assign(kSide * kSide, 0);
        for (const auto& [p, q, r] : {std::array{a, b, c}, std::array{b, d, c}}) {
            Triangle t;
            ASSERT_TRUE(setup_triangle(p, q, r, texture, RasterBlend::copy, kSide, kSide, false, t));
            draw_rows(t, target.view(), 0, kSide);
        }
        for (int i = 0; i < kSide * kSide; ++i) {
            std::uint32_t expected = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const double product = ((texture.pixels[i] >> shift) & 0xFFu) * ((tint >> shift) & 0xFFu) / 255.0;
                expected |= static_cast<std::uint32_t>(std::lround(product)) << shift;
            }
            ASSERT_EQ(target.pixels[i], expected) << std::hex << texture.pixels[i] << " tinted " << tint;
        }
    }
}

}  // namespace
}  // namespace eng::gfx::test
