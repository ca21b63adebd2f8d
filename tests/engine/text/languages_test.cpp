// Every script of the game's languages: glyphs present, shaped, in its direction.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/text/pango_layout.h"
#include "engine/text/text.h"
#include "tests/engine/text/image_probe.h"

namespace eng::text {
namespace {

// Checks that texts in the game's languages get real glyphs, run in the right direction and use
// the expected fonts. Two parameterised suites feed pairs of language and text to one test body
// each, and single tests cover Thai marks, Han forms and named font families. Most checks go
// through measure and render; those for direction and family read the Pango layout that
// make_layout returns. The language code goes along with every text, since the same characters can
// be placed or drawn differently under another code.
struct Phrase {
    const char* language;
    const char* text;
};

// GoogleTest finds this through argument-dependent lookup and prints the parameter of a failing
// case with it; otherwise the struct would appear as raw bytes.
std::ostream& operator<<(std::ostream& out, const Phrase& p) { return out << p.language << " \"" << p.text << '"'; }

// "Did you like our game?" in each language.
const Phrase kPhrases[] = {
    {"en", "Did you like our game?"},
    {"ru", "Вам понравилась наша игра?"},
    {"uk", "Вам сподобалася наша гра?"},
    {"ar", "هل أعجبتك لعبتنا؟"},
    {"fa", "آیا بازی ما را دوست داشتید؟"},
    {"he", "האם אהבת את המשחק שלנו?"},
    {"th", "คุณชอบเกมของเราไหม"},
    {"ko", "우리 게임이 마음에 드셨나요?"},
    {"zh", "你喜欢我们的游戏吗？"},
    {"ja", "私たちのゲームは気に入りましたか？"},
    {"de", "Hat dir unser Spiel gefallen?"},
    {"es", "¿Te ha gustado nuestro juego?"},
    {"fr", "Vous avez aimé notre jeu ?"},
    {"id", "Apakah kamu suka permainan kami?"},
    {"it", "Ti è piaciuto il nostro gioco?"},
    {"nl", "Vond je ons spel leuk?"},
    {"pl", "Czy podobała ci się nasza gra?"},
    {"pt", "Você gostou do nosso jogo?"},
    {"ro", "Ți-a plăcut jocul nostru?"},
    {"tr", "Oyunumuzu beğendin mi?"},
    {"vi", "Bạn có thích trò chơi của chúng tôi không?"},
};

class EveryLanguage : public ::testing::TestWithParam<Phrase> {};

TEST_P(EveryLanguage, HasAGlyphForEveryCharacterAndInksTheImage) {
    const Phrase phrase = GetParam();
    const TextStyle style{.size_px = 28};
    // The 0 sets no width limit, so a long phrase can't wrap and upset the one-line check.
    const Layout layout = measure(phrase.text, style, 0, phrase.language);
    EXPECT_EQ(layout.unknown_glyphs, 0);
    EXPECT_EQ(layout.lines, 1);

    const Image image = render(phrase.text, style, 0, phrase.language);
    // The two calls must agree on the size to the pixel; the test stops here if not, since the ink
    // threshold below is taken from the width.
    ASSERT_EQ(image.width, layout.width);
    ASSERT_EQ(image.height, layout.height);
    // A 28 px line of a dozen or more characters covers far more than a few pixels.
    EXPECT_GT(test::ink_pixels(image), image.width * 2);
}

// The language code becomes the test name's suffix, and GoogleTest wants these unique, so a second
// phrase for one language would need another naming scheme.
INSTANTIATE_TEST_SUITE_P(Phrases, EveryLanguage, ::testing::ValuesIn(kPhrases),
                         [](const auto& info) { return std::string(info.param.language); });

struct Direction {
    const char* language;
    const char* text;
    // Describes the text under that language, not the language alone: under "ar" it is true for
    // bare digits but false for Latin words.
    bool first_character_on_the_right;
};

std::ostream& operator<<(std::ostream& out, const Direction& d) { return out << d.language << " \"" << d.text << '"'; }

class ReadingDirection : public ::testing::TestWithParam<Direction> {};

TEST_P(ReadingDirection, PutsTheFirstCharacterAtTheStartOfTheLine) {
    const Direction d = GetParam();
    const LayoutPtr layout = make_layout(d.text, TextStyle{.size_px = 28}, 0, d.language);
    PangoRectangle first;
    pango_layout_index_to_pos(layout.get(), 0, &first);  // right-to-left characters have a negative width
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    const int centre_of_first = first.x + first.width / 2;
    EXPECT_EQ(centre_of_first > logical.x + logical.width / 2, d.first_character_on_the_right);
}

INSTANTIATE_TEST_SUITE_P(Scripts, ReadingDirection,
                         ::testing::Values(Direction{"ar", "هل أعجبتك لعبتنا؟", true},
                                           Direction{"fa", "آیا بازی ما را دوست داشتید؟", true},
                                           Direction{"he", "האם אהבת את המשחק שלנו?", true},
                                           // Digits alone take the language's base direction.
                                           Direction{"ar", "2024 - 2025", true}, Direction{"en", "2024 - 2025", false},
                                           Direction{"en", "Did you like our game?", false},
                                           // Latin words keep their direction in an Arabic build.
                                           Direction{"ar", "Retry download", false}),
                         [](const auto& info) {
                             // The index keeps names apart where a language recurs: "ar" gives
                             // ar_0, ar_3 and ar_6.
                             return std::string(info.param.language) + "_" + std::to_string(info.index);
                         });

TEST(Thai, StacksVowelAndToneMarksOverTheirConsonant) {
    const TextStyle style{.size_px = 40};
    const Layout consonant = measure("ก", style, 0, "th");
    const Layout with_marks = measure("กิ่", style, 0, "th");  // ko kai + sara i + mai ek
    EXPECT_EQ(with_marks.unknown_glyphs, 0);
    // Well-shaped marks add no advance, so three code points end up as wide as the bare consonant;
    // marks set side by side would widen the text.
    EXPECT_NEAR(with_marks.width, consonant.width, 1);
}

TEST(Han, IsDrawnInTheFormOfTheLanguage) {
    // This character has different shapes in Chinese and Japanese fonts.
    const Image chinese = render("直", TextStyle{.size_px = 48}, 0, "zh");
    const Image japanese = render("直", TextStyle{.size_px = 48}, 0, "ja");
    // Rules out a blank Chinese image, which would differ from the Japanese one without proving
    // anything about glyph forms.
    EXPECT_GT(test::ink_pixels(chinese), 100);
    EXPECT_NE(chinese.rgba, japanese.rgba);
}

// The family of the font that draws the layout's first character.
std::string first_family(PangoLayout* layout) {
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
    // A layout with no line, or a line with no runs, gives an empty family instead of a null
    // dereference.
    if (line == nullptr || line->runs == nullptr) return {};
    const auto* run = static_cast<const PangoGlyphItem*>(line->runs->data);
    PangoFontDescription* font = pango_font_describe(run->item->analysis.font);
    // The returned name belongs to the description, so it is copied into the string before the
    // description is freed.
    std::string family = pango_font_description_get_family(font);
    pango_font_description_free(font);
    return family;
}

TEST(Family, DrawsWhatItHasAndLeavesTheRestToTheLanguagesFonts) {
    const TextStyle roboto{.size_px = 28, .family = "Roboto"};
    // The temporary layout lives until the end of the full expression, so the raw pointer from
    // get() stays valid throughout first_family.
    EXPECT_EQ(first_family(make_layout("Leave feedback", roboto, 0, "en").get()), "Roboto");
    EXPECT_EQ(first_family(make_layout("Оставить отзыв", roboto, 0, "ru").get()), "Roboto");
    EXPECT_EQ(first_family(make_layout("Leave feedback", TextStyle{.size_px = 28}, 0, "en").get()), "Noto Sans");
    EXPECT_NE(render("Leave feedback", roboto, 0, "en").rgba,
              render("Leave feedback", TextStyle{.size_px = 28}, 0, "en").rgba);
    for (const Phrase& p :
         {Phrase{"ar", "هل أعجبتك لعبتنا؟"}, Phrase{"th", "คุณชอบเกมของเราไหม"}, Phrase{"zh", "你喜欢我们的游戏吗？"}}) {
        // Zero unknown glyphs together with a family other than Roboto shows that a fallback font
        // drew the text, not that characters were dropped.
        EXPECT_EQ(measure(p.text, roboto, 0, p.language).unknown_glyphs, 0) << p;
        EXPECT_NE(first_family(make_layout(p.text, roboto, 0, p.language).get()), "Roboto") << p;
    }
}

}  // namespace
}  // namespace eng::text
