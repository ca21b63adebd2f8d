#include "engine/core/runtime.h"
#include "game/grownups/rm_age_input.h"
#include "game/grownups/rm_parental.h"
#include "game/house/rm_menu.h"
#include "game/lang/rm_langSel.h"
#include "game/rooms/attic/rm_hamster_attic.h"
#include "game/rooms/garage/rm_hamster_garage.h"
#include "game/rooms/gym/rm_hamster_gym.h"
#include "game/rooms/kitchen/rm_hamster_kitchen.h"
#include "game/shell/game.h"
#include "game/shell/obj_start.h"
#include "game/shell/screen_geometry.h"
#include "game/shell/settings.h"

namespace game {
namespace {

Game& game_of(eng::Runtime& rt) { return *static_cast<Game*>(rt.context()); }

// The logo screen: the view fitted like every other room's, so the logo at
// the centre of the reference frame is visible on any screen.
eng::RoomDef rm_start() {
    return {
        "rm_start", false, ref_width, ref_height, {{&obj_start::object_type(), 512, 287.5, 0}}, [](eng::Runtime& rt) {
            setup_view(rt, game_of(rt).g);
        }};
}

// The release room of every room change. It draws nothing and keeps the
// last picture of the room before, which the cross-fade starts from.
eng::RoomDef rm_free_res() {
    eng::RoomDef def{"rm_free_res", false, ref_width, ref_height, {}, [](eng::Runtime& rt) {
                         Game& gm = game_of(rt);
                         setup_view(rt, gm.g);
                         set_milestone(gm, "first_enter_menu");
                     }};
    def.background = std::nullopt;
    return def;
}

}  // namespace

eng::RoomDef fitted_room(const char* name) {
    return {name, false, ref_width, ref_height, {}, [](eng::Runtime& rt) { setup_view(rt, game_of(rt).g); }};
}

Rooms register_rooms(eng::Runtime& rt) {
    Rooms r;
    r.rm_start = rt.add_room(rm_start());
    r.rm_menu = rt.add_room(rm_menu());
    r.rm_langSel = rt.add_room(rm_langSel());
    r.rm_free_res = rt.add_room(rm_free_res());
    r.rm_hamster_kitchen = rt.add_room(rm_hamster_kitchen());
    r.rm_hamster_gym = rt.add_room(rm_hamster_gym());
    r.rm_hamster_garage = rt.add_room(rm_hamster_garage());
    r.rm_hamster_attic = rt.add_room(rm_hamster_attic());
    r.rm_parental = rt.add_room(rm_parental());
    r.rm_age_input = rt.add_room(rm_age_input());
    return r;
}

}  // namespace game
