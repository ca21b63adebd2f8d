// Fitting a text into a box by stepping its size down.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/text/text.h"
#include "tests/engine/text/image_probe.h"

namespace eng::text {
namespace {

// One case: a text and its starting size, the box without padding, and whether the size has to go
// down.
struct Box {
    const char* text;
    double size;
    int w, h;
    bool shrinks;
};

// GoogleTest prints the parameter of a failing case with this operator; without it the case would
// show as raw bytes.
std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << '"' << b.text << "\" at " << b.size << " in " << b.w << "x" << b.h;
}

class FittedBoxes : public ::testing::TestWithParam<Box> {};

TEST_P(FittedBoxes, RendersTheLargestSizeThatFitsTheBox) {
    const Box b = GetParam();
    const TextStyle style{.size_px = b.size};
    const FittedText fitted = render_fitted(b.text, style, b.w, b.h, "en");
    // The image has padding_px on each side, which does not count against the box.
    EXPECT_LE(fitted.image.width - 2 * padding_px, b.w);
    EXPECT_LE(fitted.image.height - 2 * padding_px, b.h);
    // An empty image would pass both size checks above.
    EXPECT_GT(test::ink_pixels(fitted.image), 0);
    // This works both ways: a text that already fits must keep the size it was given.
    EXPECT_EQ(fitted.size_px < b.size, b.shrinks);
    if (b.shrinks) {
        // One step larger would not have fitted.
        const TextStyle larger{.size_px = fitted.size_px + 1};
        // Wrapped at the same width as the fitted text, so a size that is too large can show as
        // extra height as well as extra width.
        const Layout layout = measure(b.text, larger, b.w, "en");
        EXPECT_TRUE(layout.width - 2 * padding_px > b.w || layout.height - 2 * padding_px > b.h);
    }
}

// The same two-line text at size 32 keeps its size in 500x150 and has to shrink in 300x90.
INSTANTIATE_TEST_SUITE_P(
    Game, FittedBoxes,
    ::testing::Values(Box{"OK", 26, 190, 50, false}, Box{"Other games", 22, 110, 20, true},
                      Box{"Oops. No internet connection!", 28, 500, 40, false},
                      Box{"Oops. No internet connection! Please check the settings of your device.", 28, 500, 40, true},
                      Box{"Did you like our game?\nRate it!", 32, 500, 150, false},
                      Box{"Did you like our game?\nRate it!", 32, 300, 90, true}));

TEST(Fitting, PicksASmallerSizeForALongerText) {
    const TextStyle style{.size_px = 26};
    const double short_size = fit_size("Rate us", style, 190, 50, "en");
    const double long_size = fit_size("Rate us and tell your friends about the game", style, 190, 50, "en");
    EXPECT_LT(long_size, short_size);
}

TEST(Fitting, WrapsATextThatFitsOnlyOnSeveralLines) {
    const TextStyle style{.size_px = 32};
    const FittedText fitted = render_fitted("Did you like our game? Rate it!", style, 300, 150, "en");
    // Lines are counted at the size that was found, since a text can wrap differently at the size
    // asked for.
    TextStyle at_fitted = style;
    at_fitted.size_px = fitted.size_px;
    EXPECT_GE(measure("Did you like our game? Rate it!", at_fitted, 300, "en").lines, 2);
}

TEST(Fitting, StopsAtTheMinimumSizeWhenNothingFits) {
    // One long word in a 10x4 box: the search ends at min_size_px, and the text is still drawn.
    const FittedText fitted = render_fitted("Unterhaltungsspielesammlung", TextStyle{.size_px = 30}, 10, 4, "en");
    EXPECT_EQ(fitted.size_px, min_size_px);
    EXPECT_GT(test::ink_pixels(fitted.image), 0);
}

}  // namespace
}  // namespace eng::text
