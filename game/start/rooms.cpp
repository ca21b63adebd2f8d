#include "game/start/rooms.h"

#include "engine/core/runtime.h"
#include "game/grownups/rm_age_input.h"
#include "game/grownups/rm_parental.h"
#include "game/grownups/rm_playtime.h"
#include "game/house/rm_menu.h"
#include "game/lang/rm_langSel.h"
#include "game/shell/game.h"
#include "game/shell/house_rooms.h"
#include "game/shell/screen_geometry.h"
#include "game/start/obj_start.h"

namespace game {
namespace {

// The logo screen: the view fitted like every other room's, so the logo at
// the centre of the reference frame is visible on any screen.
eng::RoomDef rm_start() {
    eng::RoomDef def = fitted_room("rm_start");
    def.instances.push_back({&obj_start::object_type(), 512, 287.5, 0});
    return def;
}

}  // namespace

Rooms register_rooms(eng::Runtime& rt) {
    Rooms r;
    r.rm_start = rt.add_room(rm_start());
    r.rm_menu = rt.add_room(rm_menu());
    r.rm_langSel = rt.add_room(rm_langSel());
    r.rm_free_res = rt.add_room(rm_free_res());
    for (const house::HouseRoom* row : house::house_rooms())
        r.house.push_back(rt.add_room(house::house_room_maker(*row)()));
    r.rm_parental = rt.add_room(rm_parental());
    r.rm_age_input = rt.add_room(rm_age_input());
    r.rm_playtime = rt.add_room(rm_playtime());
    return r;
}

}  // namespace game
