#pragma once
// What a language code means to the rasteriser: its fonts and base direction.
#include <string>
#include <string_view>

namespace eng::text {

struct LanguageFonts {
    std::string_view code;  // two lower-case letters
    bool right_to_left;
    // Chinese, Japanese and Korean draw the shared Han characters differently,
    // so each takes its own CJK family.
    std::string_view cjk_family;
};

// The entry for a language code. Codes without one of their own (the Latin
// and Cyrillic languages, "XX") get the English entry.
const LanguageFonts& language_fonts(std::string_view code);

// Pango family list for the language: the first family that has a character
// draws it, and fontconfig's fallbacks follow the list.
std::string font_families(const LanguageFonts& language);

}  // namespace eng::text
