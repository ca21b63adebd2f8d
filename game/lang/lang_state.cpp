/*
 * Returns a pointer into the owning instance, valid only while that instance exists.
 */
#include "game/lang/lang_state.h"

namespace game {

LangState* lang_state(Game& game) {
    obj_lang_owner* owner = game.rt.first<obj_lang_owner>();
    return owner ? &owner->lang : nullptr;
}

}  // namespace game
