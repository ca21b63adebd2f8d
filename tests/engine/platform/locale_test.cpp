#include "engine/platform/locale.h"

#include <gtest/gtest.h>

namespace {

using eng::platform::languages_asked;
using eng::platform::preferred_language;

// A language given on the command line or by the environment reads as a
// device would report it.
TEST(DeviceLanguage, LocaleNamesGiveTheLanguageCode) {
    const std::pair<const char*, const char*> cases[] = {
        {"en", "en"},
        {"EN", "en"},
        {"De", "de"},
        {"de_DE.UTF-8", "de"},
        {"pt-BR", "pt"},
        {"pt_BR", "pt"},
        {"zh_CN.GB2312", "zh"},
        {"sr@latin", "sr"},
        {"fr.UTF-8", "fr"},
        {"C", "en"},
        {"C.UTF-8", "en"},
        {"POSIX", "en"},
        {"fil_PH.UTF-8", "fil"},
        {"ast_ES", "ast"},
        {"yue_HK", "yue"},
        {"FIL", "fil"},
    };
    for (const auto& [locale, code] : cases) {
        ASSERT_TRUE(eng::platform::parse_locale_language(locale)) << locale;
        EXPECT_EQ(*eng::platform::parse_locale_language(locale), code) << locale;
        EXPECT_EQ(eng::platform::language_of_locale(locale), code) << locale;
    }
    for (const char* bad : {"", "e", "english", "1a", "de+DE", "é", "deut_DE"}) {
        EXPECT_FALSE(eng::platform::parse_locale_language(bad)) << bad;
        EXPECT_EQ(eng::platform::language_of_locale(bad), "en") << bad;
    }
}

// LANGUAGE first, as a list, unless the locale is C (gettext ignores it then);
// else the locale's own language.
TEST(DeviceLanguage, TheLanguagesAskedForAreTakenAsGettextTakesThem) {
    struct Case {
        const char* language_list;
        const char* locale;
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {"", "de_DE.UTF-8", {"de"}},
        {"fr:de_AT:en", "de_DE.UTF-8", {"fr", "de", "en"}},
        {"fil:en_PH", "fil_PH.UTF-8", {"fil", "en"}},
        {"::fr::", "de_DE", {"fr"}},
        {"nonsense:1:", "es_ES", {"es"}},
        {"de", "C", {}},
        {"de", "C.UTF-8", {}},
        {"de", "POSIX", {}},
        {"de", "", {}},
        {"", "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(languages_asked(c.language_list, c.locale), c.asked) << c.language_list << " / " << c.locale;
}

TEST(DeviceLanguage, TheFirstLanguageTheGameHasElseTheFirstAskedFor) {
    const auto known = [](std::string_view code) { return code == "de" || code == "en" || code == "fr"; };
    EXPECT_EQ(preferred_language({"fil", "de", "en"}, known), "de");
    EXPECT_EQ(preferred_language({"en", "de"}, known), "en");
    EXPECT_EQ(preferred_language({"fil", "ast"}, known), "fil") << "a language the game does not have is not English";
    EXPECT_EQ(preferred_language({}, known), "en");
}

}  // namespace
