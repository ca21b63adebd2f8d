/*
 * Builds the definition of the language room: lang_control is a fixed instance, while the creation
 * code adds what needs the running game and its view.
 */
#include "game/lang/rm_langSel.h"

#include "game/lang/lang_control.h"
#include "game/lang/lang_routines.h"
#include "game/lang/obj_btn_loc_back.h"
#include "game/shell/game.h"
#include "game/shell/screen_geometry.h"
#include "game/shell/settings.h"

namespace game {

eng::RoomDef rm_langSel() {
    eng::RoomDef def = fitted_room("rm_langSel");
    def.instances.push_back({&lang_control::object_type(), 0, 0, 0});
    def.creation_code = [](eng::Runtime& rt) {
        Game& game = Game::of(rt);
        // Comes before the button is created, whose place is read from the view: a corner at 0, 0
        // and a height of 540 give 48, 500.
        setup_view(rt, game.g);
        set_milestone(game, "first_enter_lang");
        add_language_routines(game);
        // The way back sits where every room has it, bottom left.
        rt.create<obj_btn_loc_back>(game.g.view_x + 48, game.g.view_y + game.g.game_height - 40, -2);
    };
    return def;
}

}  // namespace game
