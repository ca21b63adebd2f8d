// Texts that cannot be drawn as they are: no font has their characters, or
// they are too large for an image.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/text/text.h"
#include "tests/engine/text/image_probe.h"

namespace eng::text {
namespace {

// Private-use code points: no font of the game has them.
constexpr const char* kPrivateUse = "\xEE\x80\x80\xEE\x80\x81";  // U+E000 U+E001

TEST(NoFont, StillGivesAnInkedImageAndOneDebugLine) {
    log::set_quiet(true);
    const TextStyle style{.size_px = 30};
    EXPECT_EQ(measure(kPrivateUse, style, 0, "en").unknown_glyphs, 2);
    log::Capture capture;
    const Image image = render(kPrivateUse, style, 0, "en");
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.count("no font"), 1);
    EXPECT_GT(test::ink_pixels(image), 20);  // boxes showing the codes
}

TEST(NoFont, FittedRenderingWritesOneDebugLineForAllItsTrials) {
    log::set_quiet(true);
    log::Capture capture;
    const FittedText fitted = render_fitted("Other games \xEE\x80\x80", TextStyle{.size_px = 40}, 110, 20, "en");
    EXPECT_LT(fitted.size_px, 40);
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_GT(test::ink_pixels(fitted.image), 0);
}

TEST(TooLarge, GivesATransparentPixelAndOneDebugLine) {
    log::set_quiet(true);
    std::string text;
    for (int i = 0; i < 200; ++i) text += "Oops. No internet connection! ";
    ASSERT_GT(measure(text, TextStyle{.size_px = 42}, 0, "en").width, 32767);
    log::Capture capture;
    const Image image = render(text, TextStyle{.size_px = 42}, 0, "en");
    EXPECT_EQ(image.width, 1);
    EXPECT_EQ(image.height, 1);
    EXPECT_EQ(capture.count("too large"), 1);
}

TEST(NoFont, DrawableTextsWriteNoDebugLine) {
    log::Capture capture;
    render("Rate us", TextStyle{.size_px = 26}, 0, "en");
    render_fitted("Rate us", TextStyle{.size_px = 26}, 190, 50, "en");
    EXPECT_TRUE(capture.lines().empty());
}

}  // namespace
}  // namespace eng::text
