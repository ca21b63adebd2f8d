#pragma once
// What the language subsystem keeps for the whole run: the interface texts
// and the outlined texts of the current room (the ready-rendered text sprites
// are the global spr_text). The services instance holds it.
#include <functional>
#include <map>
#include <string>

#include "game/lang/ui_texts.h"
#include "game/shell/game.h"

namespace game {

struct LangState {
    // The family every interface text is drawn in before the language's own
    // fonts; empty for those fonts alone.
    std::string font_family;
    UiTexts texts;
    std::map<std::string, int, std::less<>> outline_texts;  // text -> white sprite, for this room
};

// The long-lived instance that holds the state: the services instance is one.
class obj_lang_owner : public Object {
    ENG_OBJECT(obj_lang_owner, Object)
public:
    LangState lang;
};

// The state held by the services instance; null before it exists.
LangState* lang_state(Game& game);

}  // namespace game
