#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/text/text.h"
#include "game/lang/text_sprite.h"
#include "tests/game/lang/lang_fixture.h"

namespace {

using namespace lang_test;
using eng::text::style_id::label;

// Long enough to need more than 300 pixels at size 42, which the wrapping check relies on.
constexpr const char* long_text = "Are you sure you want to quit?";

std::pair<int, int> size_of(LangGame& lg, int sprite) {
    const eng::SpriteSize s = lg.gfx().sprite_size(sprite);
    return {s.width, s.height};
}

TEST(TextToSprite, ANegativeOrZeroWidthMeansNoLimit) {
    LangGame lg("en");
    const auto unlimited = size_of(lg, game::_text_to_sprite(lg.game(), long_text, 42, label));
    for (int width : {0, -1, -500})
        EXPECT_EQ(size_of(lg, game::_text_to_sprite(lg.game(), long_text, 42, label, width)), unlimited) << width;
    const auto wrapped = size_of(lg, game::_text_to_sprite(lg.game(), long_text, 42, label, 300));
    EXPECT_LE(wrapped.first, 300 + 2 * eng::text::padding_px);
    // More height at the same text size shows that the text was wrapped, not shrunk or cut.
    EXPECT_GT(wrapped.second, unlimited.second);
}

TEST(TextToSprite, TheStyleLeftOutCountsAsZero) {
    LangGame lg("en");
    EXPECT_EQ(size_of(lg, game::_text_to_sprite(lg.game(), long_text, 30)),
              size_of(lg, game::_text_to_sprite(lg.game(), long_text, 30, 0, 0)));
}

// The origin is the centre of the ink, as half of left plus right and of top
// plus bottom (inclusive pixels); centring moves it to the image's centre.
TEST(TextToSprite, OriginAtTheInkCentreUntilCentred) {
    LangGame lg("en");
    const char* text = "Rate it!";
    const eng::Image image = eng::text::render(text, {.size_px = 40, .flags = label}, 0, "en");
    // The bounds start inside out, so the first inked pixel sets all four of them.
    int left = image.width, top = image.height, right = -1, bottom = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3] > 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    const int sprite = game::_text_to_sprite(lg.game(), text, 40, label);
    eng::SpriteSize s = lg.gfx().sprite_size(sprite);
    EXPECT_EQ(std::make_pair(s.width, s.height), std::make_pair(image.width, image.height));
    // Both edges are inked pixels, so ink from 3 to 10 has its centre at 6.5, which need not be
    // the image's centre.
    EXPECT_DOUBLE_EQ(s.origin_x, (left + right) / 2.0);
    EXPECT_DOUBLE_EQ(s.origin_y, (top + bottom) / 2.0);
    // Centring changes the sprite in place, so its size and origin have to be read again.
    game::center_text_sprite(lg.game(), sprite);
    s = lg.gfx().sprite_size(sprite);
    EXPECT_DOUBLE_EQ(s.origin_x, s.width / 2.0);
    EXPECT_DOUBLE_EQ(s.origin_y, s.height / 2.0);
}

TEST(TextToSpriteFit, ShrinksOnlyWhereTheTextWouldExceedTheBox) {
    LangGame lg("en");
    // Fits at its size: the text direct rendering draws, its image cut to the ink.
    const eng::text::Layout at_size = eng::text::measure("Rate us", {.size_px = 26, .flags = label}, 190, "en");
    EXPECT_EQ(
        size_of(lg, game::text_to_sprite_fit(lg.game(), 26, "Rate us", label, 190, 50)),
        std::make_pair(at_size.ink_width + 2 * eng::text::padding_px, at_size.ink_height + 2 * eng::text::padding_px));
    // Too large at its size: smaller, and within the box.
    const auto direct = size_of(lg, game::_text_to_sprite(lg.game(), "Other games", 22, label, 110));
    const auto fitted = size_of(lg, game::text_to_sprite_fit(lg.game(), 22, "Other games", label, 110, 20));
    EXPECT_LT(fitted.second, direct.second);
    EXPECT_LE(fitted.second - 2 * eng::text::padding_px, 20);
    EXPECT_LE(fitted.first - 2 * eng::text::padding_px, 110);
}

// Private-use characters: no font has them.
TEST(TextToSprite, ATextWithoutAFontStillGivesASpriteAndOneDebugLine) {
    LangGame lg("en");
    const char* no_font = "\xEE\x80\x80\xEE\x80\x81";  // U+E000 U+E001
    for (bool fitted : {false, true}) {
        // A new capture for each pass counts only the lines of that one call.
        eng::log::Capture capture;
        const int sprite = fitted ? game::text_to_sprite_fit(lg.game(), 30, no_font, label, 200, 50)
                                  : game::_text_to_sprite(lg.game(), no_font, 30, label);
        ASSERT_TRUE(lg.gfx().sprite_exists(sprite)) << fitted;
        EXPECT_GT(lg.gfx().sprite_size(sprite).width, 10) << fitted;
        // The text has two characters without a font, yet only one line may be logged, in the
        // fitted case too.
        EXPECT_EQ(capture.lines().size(), 1u) << fitted;
    }
}

}  // namespace
