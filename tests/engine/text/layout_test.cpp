// Line widths, styles and colours of rendered texts.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <thread>
#include <vector>

#include "engine/text/text.h"
#include "tests/engine/text/image_probe.h"
#include "tests/support/sanitizer.h"

namespace eng::text {
namespace {

// Pins down how measure and render turn a text, a style, a width limit and a language into line
// counts, sizes and RGBA pixels. Expectations are mostly relations, such as one render being
// wider, darker or equal to another, so no reference pictures are stored. Wrapping, alignment and
// colour run as parameterised suites over small tables, while the other tests each compare a few
// renders of a short text.
constexpr const char* kQuit = "Are you sure you want to quit?";

TEST(Render, GivesOneTransparentPixelForAnEmptyText) {
    const Image image = render("", TextStyle{.size_px = 30}, 0, "en");
    ASSERT_EQ(image.width, 1);
    ASSERT_EQ(image.height, 1);
    // One pixel is four bytes, all zero here, so an empty text still yields an image with a real
    // size and buffer.
    EXPECT_EQ(image.rgba, (std::vector<std::uint8_t>{0, 0, 0, 0}));
    // The line count is 0 although the image is 1 by 1, so a non-zero size doesn't imply that
    // there is a line.
    EXPECT_EQ(measure("", TextStyle{.size_px = 30}, 0, "en").lines, 0);
}

TEST(Render, BreaksLinesAtNewlines) {
    const Layout one = measure("Did you like our game?", TextStyle{.size_px = 32}, 0, "en");
    const Layout two = measure("Did you like our game?\nRate it!", TextStyle{.size_px = 32}, 0, "en");
    EXPECT_EQ(one.lines, 1);
    EXPECT_EQ(two.lines, 2);
    // The height holds the padding just once however many lines there are, so two lines fall short
    // of double. With one line at 40, the second text must exceed 60.
    EXPECT_GT(two.height, one.height * 3 / 2);
}

struct Wrap {
    const char* text;
    // In pixels, for the text without its padding; zero and negative values both mean no limit.
    int max_width;
    // A range instead of an exact count, because where lines break depends on the metrics of the
    // font.
    int min_lines;
    int max_lines;
};

std::ostream& operator<<(std::ostream& out, const Wrap& w) {
    return out << '"' << w.text << "\" within " << w.max_width;
}

class Wrapping : public ::testing::TestWithParam<Wrap> {};

TEST_P(Wrapping, KeepsEveryLineWithinTheMaximumWidth) {
    const Wrap w = GetParam();
    const Layout layout = measure(w.text, TextStyle{.size_px = 42}, w.max_width, "en");
    EXPECT_GE(layout.lines, w.min_lines);
    EXPECT_LE(layout.lines, w.max_lines);
    // Without a limit there is no bound to check; for -50 the sum below would make no sense.
    if (w.max_width > 0) {
        // Padding is added outside the limit on both sides, so a limit of 400 allows an image of
        // 400 plus twice padding_px.
        EXPECT_LE(layout.width, w.max_width + 2 * padding_px);
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, Wrapping,
                         ::testing::Values(Wrap{kQuit, 0, 1, 1},     // no limit: one line
                                           Wrap{kQuit, -50, 1, 1},   // a negative limit is no limit
                                           Wrap{kQuit, 1000, 1, 1},  // wide enough
                                           Wrap{kQuit, 400, 2, 3}, Wrap{kQuit, 150, 4, 8},
                                           Wrap{"Unterhaltungsspielesammlung", 150, 2,
                                                6}));  // one long word breaks inside

TEST(Render, SizesTheImageToTheLayout) {
    const TextStyle style{.size_px = 36};
    // The same limit goes to both calls, so measuring and drawing have to break the lines alike
    // for the sizes to match.
    const Layout layout = measure(kQuit, style, 300, "en");
    const Image image = render(kQuit, style, 300, "en");
    EXPECT_EQ(image.width, layout.width);
    EXPECT_EQ(image.height, layout.height);
    const test::InkBounds ink = test::ink_bounds(image);
    // Ink stays inside the padding on every side.
    EXPECT_GE(ink.left, 1);
    EXPECT_GE(ink.top, 1);
    EXPECT_LE(ink.right, image.width - 1);
    EXPECT_LE(ink.bottom, image.height - 1);
}

TEST(Render, GrowsWithTheFontSize) {
    const Layout small = measure("Rate us", TextStyle{.size_px = 20}, 0, "en");
    const Layout large = measure("Rate us", TextStyle{.size_px = 40}, 0, "en");
    // Padding doesn't grow with the font, so it is taken off before doubling. Text 70 pixels wide
    // at size 20 must come out between 136 and 144 at size 40; the slack absorbs rounding.
    EXPECT_NEAR(large.width - 2 * padding_px, 2 * (small.width - 2 * padding_px), 4);
    EXPECT_NEAR(large.height - 2 * padding_px, 2 * (small.height - 2 * padding_px), 4);
}

TEST(Render, DrawsAnySizeBelowTheMinimumAtTheMinimum) {
    const Image tiny = render("OK", TextStyle{.size_px = 0}, 0, "en");
    const Image minimum = render("OK", TextStyle{.size_px = min_size_px}, 0, "en");
    // Equal buffers show that a size of 0 is raised to min_size_px, not rejected or drawn as
    // nothing.
    EXPECT_EQ(tiny.rgba, minimum.rgba);
}

struct Alignment {
    const char* language;
    const char* text;  // a long line, then a short one
    Align align;
    // A physical side of the image, whereas Align is relative to the reading direction:
    // Align::start means left for English lines and right for Arabic ones.
    enum Side { left, middle, right } short_line_side;
};

std::ostream& operator<<(std::ostream& out, const Alignment& a) {
    return out << a.language << " align " << static_cast<int>(a.align);
}

class Alignments : public ::testing::TestWithParam<Alignment> {};

TEST_P(Alignments, PlaceTheShortLineAtTheStartMiddleOrEndOfTheReadingDirection) {
    const Alignment a = GetParam();
    // With no width limit the long first line sets the image's width, which leaves the short line
    // room to move.
    const Image image = render(a.text, TextStyle{.size_px = 30, .align = a.align}, 0, a.language);
    // The short line's ink, in the lower half of the image.
    int left = image.width;
    // The range starts out inverted, from image.width to 0, so the first inked pixel sets both
    // ends. The right end is exclusive, hence x + 1 below.
    int right = 0;
    for (int y = image.height / 2; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (test::alpha(image, x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
        }
    }
    // Fails when the lower half holds no ink, because the range is then still inverted and the
    // side checks would mean nothing.
    ASSERT_LT(left, right);
    const int slack = image.width / 10;
    // In an image 300 wide the slack is 30: a left line must start before 30, a right one end
    // after 270, and a middle one have its centre less than 30 from 150.
    const int centre_offset = (left + right) / 2 - image.width / 2;
    switch (a.short_line_side) {
        case Alignment::left: EXPECT_LT(left, slack); break;
        case Alignment::right: EXPECT_GT(right, image.width - slack); break;
        case Alignment::middle: EXPECT_LT(std::abs(centre_offset), slack); break;
    }
}

constexpr const char* kEnglishLines = "Did you like our game?\nOK";
constexpr const char* kArabicLines = "هل أعجبتك لعبتنا؟\nحسنًا";

INSTANTIATE_TEST_SUITE_P(Directions, Alignments,
                         ::testing::Values(Alignment{"en", kEnglishLines, Align::start, Alignment::left},
                                           Alignment{"en", kEnglishLines, Align::centre, Alignment::middle},
                                           Alignment{"en", kEnglishLines, Align::end, Alignment::right},
                                           Alignment{"ar", kArabicLines, Align::start, Alignment::right},
                                           Alignment{"ar", kArabicLines, Align::centre, Alignment::middle},
                                           Alignment{"ar", kArabicLines, Align::end, Alignment::left},
                                           // English words in an Arabic build still start at the left.
                                           Alignment{"ar", kEnglishLines, Align::start, Alignment::left}));

TEST(Styles, GameStylesAllLookDifferent) {
    std::vector<Image> images;
    for (const int id : {style_id::regular, style_id::italic, style_id::label, style_id::link}) {
        images.push_back(render("Rate us", TextStyle{.size_px = 26, .flags = id}, 0, "en"));
    }
    for (std::size_t i = 0; i < images.size(); ++i) {
        // Starting j after i compares each pair once, six in all for four styles, and the message
        // names the two that look alike.
        for (std::size_t j = i + 1; j < images.size(); ++j) EXPECT_NE(images[i].rgba, images[j].rgba) << i << " " << j;
    }
}

TEST(Styles, BoldIsWiderAndDarkerThanRegular) {
    const Image regular = render("Leave feedback", TextStyle{.size_px = 26, .flags = style_id::regular}, 0, "en");
    // The label style stands for bold here; size and text are equal, so the weight accounts for
    // the extra width and ink.
    const Image bold = render("Leave feedback", TextStyle{.size_px = 26, .flags = style_id::label}, 0, "en");
    EXPECT_GT(bold.width, regular.width);
    EXPECT_GT(test::ink_pixels(bold), test::ink_pixels(regular));
}

TEST(Styles, LinkIsUnderlinedBelowTheBaseline) {
    // No descenders: below the baseline only an underline can leave ink.
    const TextStyle label{.size_px = 30, .flags = style_id::label};
    const TextStyle link{.size_px = 30, .flags = style_id::link};
    const Image plain = render("Terms", label, 0, "en");
    const Image underlined = render("Terms", link, 0, "en");
    // Round letters overshoot the baseline by a fraction of a pixel.
    const int below = measure("Terms", link, 0, "en").baseline + 2;
    // The label is the control: with no ink of its own down there, whatever the link shows must
    // come from the underline.
    EXPECT_EQ(test::ink_pixels(plain, below), 0);
    const test::InkBounds ink = test::ink_bounds(plain);
    // At least one full row under the word.
    EXPECT_GE(test::ink_pixels(underlined, below), ink.right - ink.left);
}

TEST(Styles, SmoothEdgesAreAntiAliasedAndOthersAreNot) {
    const Image smooth = render("Rate us", TextStyle{.size_px = 26, .flags = flag::smooth}, 0, "en");
    const Image sharp = render("Rate us", TextStyle{.size_px = 26, .flags = 0}, 0, "en");
    EXPECT_TRUE(test::has_partial_alpha(smooth));
    EXPECT_FALSE(test::has_partial_alpha(sharp));
    // A blank image has no partial alpha either, so this makes sure the sharp text was really
    // drawn.
    EXPECT_GT(test::ink_pixels(sharp), 100);
}

struct Colour {
    // Red sits in the lowest byte and blue in the third: 14651441 is 0xDF9031, which gives blue
    // 0xDF = 223, green 0x90 = 144 and red 0x31 = 49.
    std::uint32_t bgr;
    std::uint8_t r, g, b;
};

std::ostream& operator<<(std::ostream& out, const Colour& c) { return out << "colour " << c.bgr; }

class Colours : public ::testing::TestWithParam<Colour> {};

TEST_P(Colours, ColourTheOpaquePixelsInBlueGreenRedOrder) {
    const Colour c = GetParam();
    const Image image = render("OK", TextStyle{.size_px = 40, .colour_bgr = c.bgr}, 0, "en");
    int opaque = 0;
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        // Edge pixels are passed over; at full alpha the stored bytes must equal the text colour
        // exactly.
        if (image.rgba[i + 3] != 255) continue;
        ++opaque;
        // ASSERT ends the test at the first wrong pixel, which avoids one failure message for each
        // pixel of the text.
        ASSERT_EQ(image.rgba[i + 0], c.r);
        ASSERT_EQ(image.rgba[i + 1], c.g);
        ASSERT_EQ(image.rgba[i + 2], c.b);
    }
    // Keeps the test from passing when the loop found no opaque pixel and so compared nothing.
    EXPECT_GT(opaque, 50);
}

INSTANTIATE_TEST_SUITE_P(Game, Colours,
                         ::testing::Values(Colour{16777215, 255, 255, 255}, Colour{14651441, 49, 144, 223},
                                           Colour{0x0000FF, 255, 0, 0}));

TEST(Threads, AnotherThreadRendersTheSamePixels) {
    const TextStyle style{.size_px = 28};
    // Latin, Chinese and Arabic in one text make the result depend on font choice for several
    // scripts, not on one font alone.
    const Image here = render("ok 你好 مرحبا", style, 0, "zh");
    Image there;
    std::thread worker([&] { there = render("ok 你好 مرحبا", style, 0, "zh"); });
    // The first render is finished before the worker starts, so the two never overlap. Joining
    // also makes the worker's write to `there` visible before the comparison reads it.
    worker.join();
    EXPECT_EQ(here.rgba, there.rgba);
}

TEST(Fonts, ForgottenFontsLoadAgainAndDrawTheSamePixels) {
    const TextStyle style{.size_px = 28};
    const Image before = render("ok 你好 สวัสดี", style, 0, "th");
    forget_fonts();
    EXPECT_EQ(render("ok 你好 สวัสดี", style, 0, "th").rgba, before.rgba);
}

TEST(Fonts, ForgettingThemGivesTheirMemoryBack) {
#ifdef BURROW_ASAN
    GTEST_SKIP() << "the sanitizer's allocator keeps its own accounts";
#endif
    // A child who tried many flags, each text fitted at several sizes.
    const auto show_every_script = [] {
        for (const char* language : {"th", "zh", "ja", "ko", "ar", "hi", "ru", "he"})
            for (double size = 14; size <= 40; size += 2)
                render("ok 你好 สวัสดี مرحبا नमस्ते 안녕 שלום", TextStyle{.size_px = size}, 0, language);
    };
    const auto heap_in_use = [] { return mallinfo2().uordblks; };
    const std::size_t before = heap_in_use();
    show_every_script();
    const std::size_t loaded = heap_in_use();
    forget_fonts();
    const std::size_t forgotten = heap_in_use();
    EXPECT_LT(forgotten, before + (loaded - before) / 2) << "before " << before << ", loaded " << loaded;
}

}  // namespace
}  // namespace eng::text
