// The generated files as a whole: the house's openings where its table puts
// them, the sign's idle loop, and the same bytes on every run. That every file
// the game loads is there and usable is checked on the asset folder itself, in
// tests/assets.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/lang/spr_text_entries.h"
#include "tools/assetgen/art/builtin_names.h"
#include "tools/assetgen/art/house_layout.h"
#include "tools/assetgen/catalog.h"
#include "tools/assetgen/paint/canvas.h"

namespace {

using namespace assetgen;

const OutFiles& generated() {
    static const OutFiles files = run_jobs(all_jobs());
    return files;
}

const std::string& bytes_of(const std::string& path) {
    static const std::string none;
    for (const OutFile& f : generated())
        if (f.path == path) return f.bytes;
    ADD_FAILURE() << "not generated: " << path;
    return none;
}

std::uint8_t alpha_at(const Canvas& c, int x, int y) {
    cairo_surface_flush(c.surface());
    const unsigned char* row =
        cairo_image_surface_get_data(c.surface()) + y * cairo_image_surface_get_stride(c.surface());
    return row[x * 4 + 3];  // ARGB32 in native byte order: alpha is the high byte
}

TEST(House, OpeningsAreSeeThroughAndFramedWhereTheTableSaysSo) {
    const Canvas house_png = Canvas::from_png(bytes_of("burrow_land/home/house.png"));
    for (const house::Opening& o : house::openings()) {
        const house::Rect r = house::opening_rect(o);
        const int cx = int(r.x + r.w / 2), cy = int(r.y + r.h / 2);
        EXPECT_EQ(alpha_at(house_png, cx, cy), 0) << o.name;
        EXPECT_EQ(alpha_at(house_png, int(r.x + 15), int(r.y + 30)), 0) << o.name;  // below the inner shadow
        EXPECT_EQ(alpha_at(house_png, int(r.x + r.w - 15), int(r.y + r.h - 15)), 0) << o.name;
        // The frame around the opening hides the cover's edge.
        EXPECT_EQ(alpha_at(house_png, cx, int(r.y + 2)), 255) << o.name;
        EXPECT_EQ(alpha_at(house_png, int(r.x + 2), cy), 255) << o.name;
        EXPECT_EQ(alpha_at(house_png, int(r.x + r.w - 2), cy), 255) << o.name;
    }
    EXPECT_EQ(alpha_at(house_png, 10, 10), 255);  // the sky is painted, nothing shows through
}

nlohmann::json skeleton(const std::string& path) { return nlohmann::json::parse(bytes_of(path)); }

// The idle animation starts at a random frame and plays round and round:
// every timeline ends where it began. (What the game needs of both animations,
// their length, is checked with the asset folder in tests/assets.)
TEST(ComingSoonSign, IdleEndsWhereItBegins) {
    const auto json = skeleton("burrow_land/home/coming_soon_anim.json");
    const auto& idle = json["animations"]["idle"];
    ASSERT_FALSE(idle["bones"].empty());
    for (const auto& [bone, timelines] : idle["bones"].items())
        for (const auto& [kind, keys] : timelines.items()) {
            auto first = keys.front(), last = keys.back();
            first.erase("time"), first.erase("curve"), last.erase("time"), last.erase("curve");
            EXPECT_EQ(first, last) << bone << " " << kind << " does not loop";
        }
    EXPECT_EQ(bytes_of("burrow_land/home/coming_soon_anim.atlas").substr(0, 20), "coming_soon_anim.png");
}

TEST(Generator, GivesTheSameBytesWhateverTheNumberOfThreads) {
    const OutFiles single = run_jobs(all_jobs(), 1);
    ASSERT_EQ(single.size(), generated().size());
    for (std::size_t i = 0; i < single.size(); ++i) {
        EXPECT_EQ(single[i].path, generated()[i].path);
        EXPECT_TRUE(single[i].bytes == generated()[i].bytes) << single[i].path;
    }
}

// The rating plate's stars stand a clear gap beyond either side of its
// label's box ("Rate us", text entry 6), however long the label's language
// makes it.
TEST(GeneratedAssets, TheRatingPlatesStarsStandClearOfItsLabel) {
    const Canvas plate = Canvas::from_png(bytes_of(art::builtin_path("spr_rate_it")));
    cairo_surface_flush(plate.surface());
    const int width = cairo_image_surface_get_width(plate.surface());
    const int height = cairo_image_surface_get_height(plate.surface());
    int left_star_edge = -1, right_star_edge = width;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(plate.surface()) +
                                                                 y * cairo_image_surface_get_stride(plate.surface()));
        for (int x = 0; x < width; ++x) {
            const std::uint32_t a = row[x] >> 24, r = (row[x] >> 16) & 0xFF, b = row[x] & 0xFF;
            const bool golden = a > 200 && r > 200 && r > b + 80;  // the cream plate is nearly white
            if (!golden) continue;
            if (x < width / 2) left_star_edge = std::max(left_star_edge, x);
            if (x > width / 2) right_star_edge = std::min(right_star_edge, x);
        }
    }
    const auto* label = game::spr_text_table::find_entry(6);
    ASSERT_NE(label, nullptr);
    ASSERT_GE(left_star_edge, 0);
    EXPECT_GE(right_star_edge - left_star_edge - 1, label->width + 2 * 12);
}

}  // namespace
