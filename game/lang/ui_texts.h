#pragma once
// The interface texts of the current language: the key list, made once, and
// the value list of the current language in the order of the keys.
#include <string_view>
#include <vector>

namespace game {

class Game;

struct UiTexts {
    std::vector<std::string_view> keys;
    std::vector<std::string_view> values;
};

// Builds both lists for the language code.
void ums_scr_loc_text(UiTexts& texts, std::string_view current_mod);
// Builds the value list again for the language code; the key list stays.
void ums_scr_change_loc(UiTexts& texts, std::string_view current_mod);

// The current language's text of a key; "" for a key that does not exist.
std::string_view ui_text(const UiTexts& texts, std::string_view key);
// The same from the game's texts (held by the services instance); "" before
// the services instance exists.
std::string_view ui_text(Game& game, std::string_view key);

}  // namespace game
