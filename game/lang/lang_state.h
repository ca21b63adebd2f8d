#pragma once
// What the language subsystem keeps for the whole run: the interface texts,
// the ready-rendered text sprites and the outlined texts of the current room.
// The services instance holds it.
#include <array>
#include <functional>
#include <map>
#include <string>

#include "game/lang/ui_texts.h"

namespace game {

class Game;

// Entry numbers of the text sprites run from 0 to 20; unused numbers hold -1.
inline constexpr int spr_text_count = 21;

struct LangState {
    LangState() { spr_text.fill(-1); }

    UiTexts texts;
    std::array<int, spr_text_count> spr_text;
    std::map<std::string, int, std::less<>> outline_texts;  // text -> white sprite, for this room
};

// The state held by the services instance; null before it exists.
LangState* lang_state(Game& game);

}  // namespace game
