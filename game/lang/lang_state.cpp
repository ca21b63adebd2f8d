#include "game/lang/lang_state.h"

#include "game/services/obj_services.h"

namespace game {

LangState* lang_state(Game& game) {
    obj_services* services = game.rt.first<obj_services>();
    return services ? &services->lang : nullptr;
}

}  // namespace game
