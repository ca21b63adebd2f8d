#pragma once
// The interface texts of every language, one text per key.
#include <array>
#include <string_view>

namespace game {

inline constexpr std::array<std::string_view, 11> ui_text_keys{"exit", "leave_feedback", "like_game",   "no_internet",
                                                               "ok",   "other_games",    "rate_it",     "rate_us",
                                                               "yes",  "privacy_policy", "terms_of_use"};

struct LanguageTexts {
    std::string_view code;                                    // two lower-case letters
    std::array<std::string_view, ui_text_keys.size()> texts;  // in the order of ui_text_keys
};

// Every language with texts of its own, in the order of the language grid's codes.
const std::array<LanguageTexts, 20>& ui_text_table();

// The texts of a language code; codes without texts of their own ("XX"
// included) get the English ones.
const LanguageTexts& ui_texts_of(std::string_view code);

// Whether the code is one of the game's languages (those with texts, flags and voice lines).
bool is_game_language(std::string_view code);

}  // namespace game
