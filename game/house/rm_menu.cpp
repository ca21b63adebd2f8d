/*
 * Defines the house screen's room, whose creation code either passes on to the age gate or sets up
 * the parental button, the controller and the view.
 */
#include "game/house/rm_menu.h"

#include "game/grownups/obj_btnParental.h"
#include "game/house/obj_hamster_home_ctrl.h"
#include "game/shell/game.h"
#include "game/shell/screen_geometry.h"

namespace game {
namespace {

// The consent service asked for the age gate: it comes first, once.
bool jump_to_age_gate(Game& game) {
    if (game.g.show_age_window != 1) return false;
    // Moving from 1 to 2 before the jump lets the next entry build the house instead of jumping
    // again.
    game.g.show_age_window = 2;
    game.rt.room_goto(game.rooms.rm_age_input);
    return true;
}

}  // namespace

eng::RoomDef rm_menu() {
    eng::RoomDef def = fitted_room("rm_menu");
    def.creation_code = [](eng::Runtime& rt) {
        Game& game = *static_cast<Game*>(rt.context());
        // The room is about to be left, so nothing is created in it.
        if (jump_to_age_gate(game)) return;
        rt.create<obj_btnParental>(50, 50, 0);
        rt.create<obj_hamster_home_ctrl>(512, 288, 0);
        setup_view(rt, game.g);
    };
    return def;
}

}  // namespace game
