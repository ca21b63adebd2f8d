/*
 * Defines a room that sets up the view before creating the window, because the window reads the
 * view's corner to place its link.
 */
#include "game/grownups/rm_age_input.h"

#include "game/grownups/obj_age_input_window.h"
#include "game/shell/game.h"
#include "game/shell/screen_geometry.h"

namespace game {

eng::RoomDef rm_age_input() {
    eng::RoomDef def = fitted_room("rm_age_input");
    def.creation_code = [](eng::Runtime& rt) {
        setup_view(rt, static_cast<Game*>(rt.context())->g);
        rt.create<obj_age_input_window>(512, 287, -1);
    };
    return def;
}

}  // namespace game
