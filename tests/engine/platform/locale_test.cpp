/*
 * Cuts locale names down to a two-letter language code in lower case. parse_locale_language gives
 * no value for a malformed name, where language_of_locale falls back to "en".
 */
#include <gtest/gtest.h>

#include "engine/platform/desktop.h"

namespace {

// A language given on the command line or by the environment reads as a
// device would report it.
TEST(DeviceLanguage, LocaleNamesGiveTheLanguageCode) {
    // The code ends at the first "_", "-", "." or "@". C and POSIX name no language but still
    // parse, as English.
    const std::pair<const char*, const char*> cases[] = {
        {"en", "en"},       {"EN", "en"},    {"De", "de"},           {"de_DE.UTF-8", "de"},
        {"pt-BR", "pt"},    {"pt_BR", "pt"}, {"zh_CN.GB2312", "zh"}, {"sr@latin", "sr"},
        {"fr.UTF-8", "fr"}, {"C", "en"},     {"C.UTF-8", "en"},      {"POSIX", "en"},
    };
    for (const auto& [locale, code] : cases) {
        ASSERT_TRUE(eng::platform::parse_locale_language(locale)) << locale;
        EXPECT_EQ(*eng::platform::parse_locale_language(locale), code) << locale;
        EXPECT_EQ(eng::platform::language_of_locale(locale), code) << locale;
    }
    // "é" is two bytes long in UTF-8, so a check of the length alone would let it pass.
    for (const char* bad : {"", "e", "english", "1a", "de+DE", "é"}) {
        EXPECT_FALSE(eng::platform::parse_locale_language(bad)) << bad;
        EXPECT_EQ(eng::platform::language_of_locale(bad), "en") << bad;
    }
}

}  // namespace
