#include "game/shell/rooms.h"

#include "game/shell/game.h"
#include "game/shell/screen_geometry.h"
#include "game/shell/settings.h"

namespace game {

eng::RoomDef fitted_room(const std::string& name) {
    return {name, false, ref_width, ref_height, {}, [](eng::Runtime& rt) { setup_view(rt, Game::of(rt).g); }};
}

// It draws nothing and keeps the last picture of the room before, which the
// cross-fade starts from.
eng::RoomDef rm_free_res() {
    eng::RoomDef def{"rm_free_res", false, ref_width, ref_height, {}, [](eng::Runtime& rt) {
                         Game& gm = Game::of(rt);
                         setup_view(rt, gm.g);
                         set_milestone(gm, "first_enter_menu");
                     }};
    def.background = std::nullopt;
    return def;
}

}  // namespace game
