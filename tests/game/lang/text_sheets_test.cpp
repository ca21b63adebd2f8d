// Draws the text sprite array of every language onto a sheet, as the dialogs
// tint it, checks that every entry is inked and uncut, and writes the sheets
// as PNG files for people to look at, into text_sheets/ in the working folder
// (CTest runs the test in <build>/tests/game/lang).
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/gfx/png.h"
#include "engine/gfx/renderer.h"
#include "game/lang/ui_text_table.h"
#include "tests/game/lang/lang_fixture.h"

namespace {

using namespace lang_test;

constexpr int sheet_w = 860, margin = 12;
constexpr int paper = 16777215, text_blue = 14651441;

struct Placed {
    int index, left, top, width, height;
};

bool is_paper(const eng::Image& sheet, int x, int y) {
    const std::uint8_t* p = &sheet.rgba[(static_cast<std::size_t>(y) * sheet.width + x) * 4];
    return p[0] == 255 && p[1] == 255 && p[2] == 255;
}

// Pixels that are not paper inside the entry's rectangle, and on its outermost ring.
std::pair<int, int> ink_inside_and_on_border(const eng::Image& sheet, const Placed& e) {
    int inside = 0, border = 0;
    for (int y = e.top; y < e.top + e.height; ++y)
        for (int x = e.left; x < e.left + e.width; ++x) {
            if (is_paper(sheet, x, y)) continue;
            ++inside;
            border += x == e.left || y == e.top || x == e.left + e.width - 1 || y == e.top + e.height - 1;
        }
    return {inside, border};
}

TEST(TextSheets, EveryEntryOfEveryLanguageIsInkedAndUncut) {
    const std::filesystem::path folder = std::filesystem::current_path() / "text_sheets";
    std::filesystem::create_directories(folder);
    for (const game::LanguageTexts& language : game::ui_text_table()) {
        const std::string code(language.code);
        LangGame lg(code);
        std::vector<Placed> placed;
        int top = margin;
        for (int index : used_entries) {
            const eng::SpriteSize s = lg.gfx().sprite_size(lg.sprite(index));
            placed.push_back({index, (sheet_w - s.width) / 2, top, s.width, s.height});
            top += s.height + margin;
        }
        eng::gfx::Renderer& r = *lg.game().renderer;
        r.resize_surface(sheet_w, top);
        r.set_view(0, 0, sheet_w, static_cast<float>(top));
        r.begin_frame();
        r.clear(paper);
        for (const Placed& e : placed) {
            const int sprite = lg.sprite(e.index);
            const eng::SpriteSize s = lg.gfx().sprite_size(sprite);
            eng::gfx::SpriteDraw how;
            how.x = static_cast<float>(e.left + s.origin_x);
            how.y = static_cast<float>(e.top + s.origin_y);
            how.bgr = text_blue;
            r.draw_sprite(sprite, 0, how);
        }
        const eng::Image sheet = r.read_surface_pixels();
        ASSERT_EQ(sheet.height, top) << code;
        for (const Placed& e : placed) {
            const auto [inside, border] = ink_inside_and_on_border(sheet, e);
            EXPECT_GT(inside, 20) << code << " " << e.index;
            EXPECT_EQ(border, 0) << code << " " << e.index;
        }
        EXPECT_TRUE(eng::gfx::write_png(sheet, (folder / (code + ".png")).string())) << code;
    }
}

}  // namespace
