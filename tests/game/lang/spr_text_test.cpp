/*
 * Checks the numbered text sprites a game holds for its interface: which numbers have one, how
 * large and how centred they are, which font draws them and when they are rebuilt. Sprites are
 * compared by size, not by pixels, with those of a second game or with what the text engine gives
 * for the same text and style. The numbers in use come from the fixture's used_entries, and
 * LangGame steps the game until its language state exists, so that the sprites can be read at
 * once.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text/text.h"
#include "game/lang/spr_text.h"
#include "game/lang/ui_texts.h"
#include "game/shell/room_goto_ext.h"
#include "tests/game/lang/lang_fixture.h"

namespace {

using namespace lang_test;

bool is_used(int index) {
    return std::find(std::begin(used_entries), std::end(used_entries), index) != std::end(used_entries);
}

TEST(SprText, BuiltAtStartUpAsCentredSpritesWithNoneForUnusedNumbers) {
    LangGame lg("en");
    // Runs one past both ends of the array, so that numbers outside it are shown to give -1 like
    // the unused ones within.
    for (int index = -1; index <= game::spr_text_count; ++index) {
        const int sprite = lg.sprite(index);
        if (!is_used(index)) {
            EXPECT_EQ(sprite, -1) << index;
            continue;
        }
        ASSERT_TRUE(lg.gfx().sprite_exists(sprite)) << index;
        const eng::SpriteSize s = lg.gfx().sprite_size(sprite);
        EXPECT_GT(s.width, 10) << index;
        EXPECT_GT(s.height, 10) << index;
        // The centre isn't rounded: an image 101 pixels wide has its origin at 50.5.
        EXPECT_DOUBLE_EQ(s.origin_x, s.width / 2.0) << index;
        EXPECT_DOUBLE_EQ(s.origin_y, s.height / 2.0) << index;
    }
}

TEST(SprText, LanguagesWithoutTextsShowTheEnglishTexts) {
    LangGame en("en");
    for (const char* code : {"", "qq"}) {  // "" is a fresh installation: "XX"
        LangGame other(code);
        // An unknown code such as "qq" stays the current language; only the texts fall back to
        // English.
        ASSERT_EQ(other.game().g.current_mod, *code ? code : "XX");
        for (int index : used_entries) EXPECT_EQ(other.size(index), en.size(index)) << code << " " << index;
    }
}

TEST(SprText, StartLanguageButtonsAreTheSameInEveryLanguage) {
    LangGame en("en"), ru("ru");
    for (int index : {17, 18, 19}) EXPECT_EQ(ru.size(index), en.size(index)) << index;
    // Guards the loop above: if Russian texts weren't used at all, the sizes there would agree for
    // the wrong reason.
    EXPECT_NE(ru.size(14), en.size(14));  // while the translated ones differ
}

// The fitted entries stay within their boxes; the image may add the
// rasteriser's transparent border on each side.
TEST(SprText, FittedEntriesFitTheirBoxesInEveryScript) {
    struct Box {
        int index, w, h;
    };
    const Box boxes[] = {{3, 110, 20}, {6, 190, 50}, {8, 500, 40}, {10, 200, 100}, {11, 500, 150}};
    for (const char* code : {"en", "ru", "ar", "th", "zh", "de", "vi"}) {
        LangGame lg(code);
        for (const Box& b : boxes) {
            const auto [w, h] = lg.size(b.index);
            // The box limits the text without its border. Entry 3 may therefore be up to 110 + 2 *
            // padding_px wide as an image.
            EXPECT_LE(w - 2 * eng::text::padding_px, b.w) << code << " " << b.index;
            EXPECT_LE(h - 2 * eng::text::padding_px, b.h) << code << " " << b.index;
        }
    }
}

TEST(SprText, EntryElevenHoldsTwoLines) {
    for (const char* code : {"en", "ar", "th"}) {
        LangGame lg(code);
        const game::LangState& state = *game::lang_state(lg.game());
        const std::string text = game::spr_text_string(state.texts, 11);
        const eng::text::TextStyle style{.size_px = 32, .flags = eng::text::style_id::label};
        const eng::text::FittedText fitted = eng::text::render_fitted(text, style, 500, 150, code);
        EXPECT_EQ(lg.size(11), std::make_pair(fitted.image.width, fitted.image.height)) << code;
        // Fitting may have gone below 32 pixels. Measured at 32 the text could wrap into more
        // lines than the sprite shows, so the fitted size is used.
        eng::text::TextStyle at_fitted = style;
        at_fitted.size_px = fitted.size_px;
        // Exactly two means that the text's own line break is the only one and neither part wraps.
        EXPECT_EQ(eng::text::measure(text, at_fitted, 500, code).lines, 2) << code;
    }
}

// The Android build draws its interface texts in Roboto; other builds in the
// language's own fonts.
TEST(SprText, TheAndroidBuildDrawsInRoboto) {
    LangGame android("en", eng::platform::Os::android), desktop("en");
    ASSERT_NE(game::lang_state(android.game()), nullptr);
    const std::string quit = game::spr_text_string(game::lang_state(android.game())->texts, 14);
    eng::text::TextStyle style{.size_px = 42, .flags = eng::text::style_id::label};
    const eng::text::Layout noto = eng::text::measure(quit, style, 500, "en");
    // The style so far names no family, which gives the language's own fonts. Only the family
    // changes, so a difference in size comes from the font alone.
    style.family = "Roboto";
    const eng::text::Layout roboto = eng::text::measure(quit, style, 500, "en");
    // If both fonts gave the same width, the two comparisons below couldn't tell them apart.
    ASSERT_NE(roboto.width, noto.width);
    EXPECT_EQ(android.size(14), std::make_pair(roboto.width, roboto.height));
    EXPECT_EQ(desktop.size(14), std::make_pair(noto.width, noto.height));
}

// Leaving the language selection, directly or through the release room,
// replaces every entry by the new language's and frees every sprite made on
// the way; other room changes keep the array.
TEST(SprText, RebuiltForTheNewLanguageAfterTheLanguageSelection) {
    for (bool release : {false, true}) {
        LangGame lg("en");
        testing_support::Harness& h = *lg.harness;
        const game::Rooms& rooms = lg.game().rooms;
        ASSERT_LT(h.steps_until_room("rm_menu"), 1000);
        // The old sprite numbers are kept to check later that they were freed.
        const std::vector<int> english = lg.sprites();
        game::room_goto_ext(lg.game(), rooms.rm_langSel, 0, release);
        ASSERT_LT(h.steps_until_room("rm_langSel"), 1000);
        EXPECT_EQ(lg.sprites(), english) << release;  // entering the selection changes nothing

        // Sets the language directly, in place of a tap on a flag, so only the room change can
        // trigger the rebuild.
        h.g().current_mod = "ru";
        game::room_goto_ext(lg.game(), rooms.rm_menu, 0, release);
        std::vector<int> made_on_the_way;
        if (release) {
            ASSERT_LT(h.steps_until_room("rm_free_res"), 1000);
            // On the way through the release room the array is built once there and again by the
            // menu. This middle set must be read now, as it is gone on arrival.
            made_on_the_way = lg.sprites();
        }
        ASSERT_LT(h.steps_until_room("rm_menu"), 1000);

        LangGame russian("ru");
        for (std::size_t i = 0; i < english.size(); ++i) {
            const int index = used_entries[i];
            // This also relies on freed numbers not being given to the new sprites; a reused one
            // would still exist.
            EXPECT_FALSE(lg.gfx().sprite_exists(english[i])) << release << " " << index;
            if (release) {
                EXPECT_NE(made_on_the_way[i], english[i]) << index;
                EXPECT_FALSE(lg.gfx().sprite_exists(made_on_the_way[i])) << index;
            }
            EXPECT_TRUE(lg.gfx().sprite_exists(lg.sprite(index))) << release << " " << index;
            // A game started in Russian gives the expected sizes.
            EXPECT_EQ(lg.size(index), russian.size(index)) << release << " " << index;
        }

        // Entering the selection again, this time always through the release room, must leave the
        // array alone, since only leaving it rebuilds.
        const std::vector<int> kept = lg.sprites();
        game::room_goto_ext(lg.game(), rooms.rm_langSel, 0, true);
        ASSERT_LT(h.steps_until_room("rm_langSel"), 1000);
        EXPECT_EQ(lg.sprites(), kept) << release;
    }
}

}  // namespace
