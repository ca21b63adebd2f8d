/*
 * Checks the interface texts without booting a game, from the table of languages up to the strings
 * of the numbered text sprites. ums_scr_loc_text fills an empty UiTexts with keys and one
 * language's values, and ums_scr_change_loc later replaces the values. ui_text looks a key up in
 * these lists, and spr_text_string builds a sprite's string from them or gives a fixed English
 * one. The lists therefore have to be filled before a lookup can find anything.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/lang/spr_text.h"
#include "game/lang/ui_text_table.h"
#include "game/lang/ui_texts.h"

namespace {

using namespace game;

TEST(UiTextTable, HasTheTwentyLanguagesInTheGridsOrder) {
    const char* codes[] = {"ru", "en", "ar", "de", "es", "fa", "fr", "he", "id", "it",
                           "ko", "nl", "pl", "pt", "ro", "th", "tr", "uk", "vi", "zh"};
    // Must hold before the loop, which uses the same index for both lists.
    ASSERT_EQ(ui_text_table().size(), std::size(codes));
    for (std::size_t i = 0; i < std::size(codes); ++i) EXPECT_EQ(ui_text_table()[i].code, codes[i]);
}

TEST(UiTextTable, EveryKeyHasATextInEveryLanguage) {
    for (const LanguageTexts& language : ui_text_table()) {
        for (std::size_t k = 0; k < ui_text_keys.size(); ++k) {
            // A language's texts lie in the order of ui_text_keys, so one index serves both; a key
            // added there needs a text at the same place in all languages.
            EXPECT_FALSE(language.texts[k].empty()) << language.code << " " << ui_text_keys[k];
            // Translations are real texts, not the key standing in for one.
            EXPECT_NE(language.texts[k], ui_text_keys[k]) << language.code;
        }
    }
}

TEST(UiTextTable, EnglishTexts) {
    const LanguageTexts& en = ui_texts_of("en");
    const std::pair<const char*, const char*> expected[] = {{"exit", "Are you sure you want to quit?"},
                                                            {"leave_feedback", "Leave feedback"},
                                                            {"like_game", "Did you like our game?"},
                                                            {"no_internet", "Oops. No internet connection!"},
                                                            {"ok", "OK"},
                                                            {"other_games", "Other games"},
                                                            {"rate_it", "Rate it!"},
                                                            {"rate_us", "Rate us"},
                                                            {"yes", "Yes"},
                                                            {"privacy_policy", "Privacy policy"},
                                                            {"terms_of_use", "Terms of use"}};
    // The texts are read through the filled lists, not from the table, so the copying and the
    // lookup by key are covered too.
    UiTexts texts;
    ums_scr_loc_text(texts, "en");
    for (const auto& [key, text] : expected) EXPECT_EQ(ui_text(texts, key), text) << key;
    EXPECT_EQ(en.code, "en");
}

TEST(UiTextTable, CodesWithoutTextsGetEnglish) {
    // Codes must match exactly: "EN" and "english" fall back just like the unknown "ja" and the
    // unchosen "XX".
    for (const char* code : {"XX", "ja", "", "EN", "english"}) EXPECT_EQ(ui_texts_of(code).code, "en") << code;
    EXPECT_EQ(ui_texts_of("th").code, "th");
}

// The three values of "yes" follow the changes: "Yes", then "Ja", then "Yes" again, because "XX"
// has no texts of its own.
TEST(UiTexts, ChangingTheLanguageKeepsTheKeysAndReplacesTheValues) {
    UiTexts texts;
    ums_scr_loc_text(texts, "en");
    const auto keys = texts.keys;
    EXPECT_EQ(ui_text(texts, "yes"), "Yes");
    ums_scr_change_loc(texts, "de");
    EXPECT_EQ(texts.keys, keys);
    EXPECT_EQ(ui_text(texts, "yes"), "Ja");
    ums_scr_change_loc(texts, "XX");
    EXPECT_EQ(ui_text(texts, "yes"), "Yes");
}

TEST(UiTexts, AMissingKeyGivesAnEmptyText) {
    UiTexts texts;
    // With empty lists the lookup must end without a match instead of reading past them.
    EXPECT_EQ(ui_text(texts, "yes"), "");  // before the lists are built
    ums_scr_loc_text(texts, "fr");
    EXPECT_EQ(ui_text(texts, "no_such_key"), "");
}

TEST(SprTextStrings, EntryElevenIsLikeGameALineBreakAndRateIt) {
    for (const LanguageTexts& language : ui_text_table()) {
        UiTexts texts;
        ums_scr_loc_text(texts, language.code);
        // The expected string is put together from the same lists, so it holds in any language and
        // fixes the order: question first, then the rating text.
        const std::string expected =
            std::string(ui_text(texts, "like_game")) + "\n" + std::string(ui_text(texts, "rate_it"));
        EXPECT_EQ(spr_text_string(texts, 11), expected) << language.code;
    }
}

// Entries 17 to 19 are fixed strings that belong to no key, so the language filled in above must
// not affect them.
TEST(SprTextStrings, StartLanguageButtonsStayEnglishAndOthersFollowTheLanguage) {
    for (const LanguageTexts& language : ui_text_table()) {
        UiTexts texts;
        ums_scr_loc_text(texts, language.code);
        EXPECT_EQ(spr_text_string(texts, 17), "Retry download") << language.code;
        EXPECT_EQ(spr_text_string(texts, 18), "Start en language") << language.code;
        EXPECT_EQ(spr_text_string(texts, 19), "Select another language") << language.code;
        // Entries 8 and 20 share one key, so their strings are the same even though they are
        // separate sprites.
        const std::pair<int, const char*> keyed[] = {{3, "other_games"}, {6, "rate_us"},         {7, "ok"},
                                                     {8, "no_internet"}, {10, "leave_feedback"}, {12, "yes"},
                                                     {14, "exit"},       {20, "no_internet"}};
        for (const auto& [index, key] : keyed) EXPECT_EQ(spr_text_string(texts, index), ui_text(texts, key));
    }
}

TEST(SprTextStrings, NumbersWithoutAnEntryHaveNoText) {
    UiTexts texts;
    ums_scr_loc_text(texts, "en");
    // The gaps between the used numbers, and one number beyond each end: 20 is the last entry, so
    // 21 has none.
    for (int index : {-1, 0, 1, 2, 4, 5, 9, 13, 15, 16, 21}) EXPECT_EQ(spr_text_string(texts, index), "") << index;
}

}  // namespace
