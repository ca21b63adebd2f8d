// Every text of the text sprite array in every language, as the dialogs and
// buttons draw it: a fitted one's ink within its box and as large as the box
// lets it be, and the lines of a text of several apart.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text/text.h"
#include "game/lang/spr_text_entries.h"
#include "tests/game/lang/lang_fixture.h"
#include "tests/game/support/sprite_ink.h"

namespace {

using namespace lang_test;
namespace table = game::spr_text_table;

// How many bands of empty rows lie between inked ones.
int blank_bands(const std::vector<bool>& rows) {
    const auto first = std::find(rows.begin(), rows.end(), true);
    const auto last = std::find(rows.rbegin(), rows.rend(), true).base();
    int bands = 0;
    for (auto it = first; it + 1 < last; ++it) bands += *it && !*(it + 1);
    return bands;
}

class EveryLanguage : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryLanguage, AFittedTextFillsItsBoxAndNoMore) {
    const std::string code = GetParam();
    LangGame lg(code);
    const game::UiTexts& texts = game::lang_state(lg.game())->texts;
    for (const table::Entry& e : table::entries) {
        if (e.rendering != table::Rendering::fitted) continue;
        const std::string text = game::spr_text_string(texts, e.index);
        const testing_support::InkRect ink = testing_support::sprite_ink(lg.gfx(), lg.sprite(e.index)).rect;
        EXPECT_LE(ink.width(), e.width) << code << " " << e.index;
        EXPECT_LE(ink.height(), e.height) << code << " " << e.index;
        // Drawn at its own size where that fits, else as large as the box allows: it reaches
        // nearly across the box or nearly from its top to its bottom.
        const eng::text::Layout at_size =
            eng::text::measure(text, {.size_px = e.size, .flags = eng::text::style_id::label}, e.width, code);
        if (at_size.ink_width <= e.width && at_size.ink_height <= e.height) {
            EXPECT_NEAR(ink.width(), at_size.ink_width, 1) << code << " " << e.index;
        } else {
            EXPECT_TRUE(ink.width() >= e.width * 0.9 || ink.height() >= e.height * 0.85)
                << code << " " << e.index << ": " << ink.width() << "x" << ink.height() << " in " << e.width << "x"
                << e.height;
        }
    }
}

// The size an entry is drawn at: its own, or the one it was fitted to.
double drawn_size(const table::Entry& e, const std::string& text, const std::string& code) {
    const eng::text::TextStyle style{.size_px = e.size};
    return e.rendering == table::Rendering::fitted ? eng::text::fit_size(text, style, e.width, e.height, code) : e.size;
}

// (How far apart lines stand, the same in every script: the rasteriser's own tests.)
TEST_P(EveryLanguage, TheLinesOfATextNeverTouch) {
    const std::string code = GetParam();
    LangGame lg(code);
    for (const table::Entry& e : table::entries) {
        const std::string text = game::spr_text_string(game::lang_state(lg.game())->texts, e.index);
        const double size = drawn_size(e, text, code);
        if (eng::text::measure(text, {.size_px = size}, e.width, code).lines < 2) continue;
        EXPECT_GE(blank_bands(testing_support::sprite_ink(lg.gfx(), lg.sprite(e.index)).rows), 1)
            << code << " " << e.index;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, EveryLanguage, ::testing::ValuesIn(lang_test::language_codes()),
                         [](const auto& info) { return info.param; });

}  // namespace
