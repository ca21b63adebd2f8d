#include "game/grownups/rm_parental.h"

#include "game/lang/obj_lang_menu.h"
#include "game/shell/game.h"
#include "game/shell/screen_geometry.h"

namespace game {

eng::RoomDef rm_parental() {
    eng::RoomDef def = fitted_room("rm_parental");
    def.creation_code = [](eng::Runtime& rt) {
        setup_view(rt, Game::of(rt).g);
        // The language button, top right of the grown-ups' screen.
        rt.create<obj_lang_menu>(880, 90);
    };
    return def;
}

}  // namespace game
