#pragma once
// The ready-rendered interface texts that dialogs and buttons draw, addressed
// by entry number. Built when the services instance is created and rebuilt
// for the new language after the language selection.
#include <string>

#include "game/lang/lang_state.h"
#include "game/shell/text_sprites.h"

namespace game {

class Game;

// The text an entry shows in the current language; "" for numbers without an entry.
std::string spr_text_string(const UiTexts& texts, int index);

// Builds the text lists for current_mod and renders every entry.
void build_spr_text(Game& game, LangState& state);
// After a language change: the value list for the new current_mod, every old
// sprite deleted, every entry rendered again.
void rebuild_spr_text(Game& game, LangState& state);

}  // namespace game
