/*
 * Keeps keys and values as two parallel lists, so a language change swaps the values and leaves
 * the keys alone. Lookup pairs them by position.
 */
#include "game/lang/ui_texts.h"

#include "game/lang/lang_state.h"
#include "game/lang/ui_text_table.h"

namespace game {

void ums_scr_loc_text(UiTexts& texts, std::string_view current_mod) {
    texts.keys.assign(ui_text_keys.begin(), ui_text_keys.end());
    ums_scr_change_loc(texts, current_mod);
}

void ums_scr_change_loc(UiTexts& texts, std::string_view current_mod) {
    const LanguageTexts& language = ui_texts_of(current_mod);
    texts.values.assign(language.texts.begin(), language.texts.end());
}

std::string_view ui_text(const UiTexts& texts, std::string_view key) {
    // Bounded by both lists, so a lookup before they are filled finds nothing instead of reading
    // past the end.
    for (std::size_t i = 0; i < texts.keys.size() && i < texts.values.size(); ++i)
        if (texts.keys[i] == key) return texts.values[i];
    return {};
}

std::string_view ui_text(Game& game, std::string_view key) {
    const LangState* state = lang_state(game);
    return state ? ui_text(state->texts, key) : std::string_view{};
}

}  // namespace game
