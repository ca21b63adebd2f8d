#include "engine/text/languages.h"

#include <array>

namespace eng::text {
namespace {

constexpr std::array language_table{
    LanguageFonts{"en", false, "Noto Sans CJK SC"}, LanguageFonts{"ar", true, "Noto Sans CJK SC"},
    LanguageFonts{"fa", true, "Noto Sans CJK SC"},  LanguageFonts{"he", true, "Noto Sans CJK SC"},
    LanguageFonts{"ja", false, "Noto Sans CJK JP"}, LanguageFonts{"ko", false, "Noto Sans CJK KR"},
    LanguageFonts{"zh", false, "Noto Sans CJK SC"},
};

}  // namespace

const LanguageFonts& language_fonts(std::string_view code) {
    for (const auto& entry : language_table) {
        if (entry.code == code) return entry;
    }
    return language_table.front();
}

std::string font_families(const LanguageFonts& language) {
    // Latin, Greek and Cyrillic come from Noto Sans, the other scripts from
    // their own Noto families.
    std::string families = "Noto Sans, Noto Sans Arabic, Noto Sans Hebrew, Noto Sans Thai, ";
    families += language.cjk_family;
    return families;
}

}  // namespace eng::text
