#include "game/start/rooms.h"

#include "engine/core/runtime.h"
#include "game/grownups/rm_age_input.h"
#include "game/grownups/rm_parental.h"
#include "game/grownups/rm_playtime.h"
#include "game/house/rm_menu.h"
#include "game/lang/rm_langSel.h"
#include "game/rooms/attic/rm_hamster_attic.h"
#include "game/rooms/garage/rm_hamster_garage.h"
#include "game/rooms/gym/rm_hamster_gym.h"
#include "game/rooms/kitchen/rm_hamster_kitchen.h"
#include "game/shell/game.h"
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

// The definition of each house room, by its name in the table of house rooms.
struct HouseRoomDef {
    std::string_view name;
    eng::RoomDef (*make)();
};

constexpr HouseRoomDef house_room_defs[] = {
    {"attic", rm_hamster_attic},
    {"kitchen", rm_hamster_kitchen},
    {"gym", rm_hamster_gym},
    {"garage", rm_hamster_garage},
};

}  // namespace

Rooms register_rooms(eng::Runtime& rt) {
    Rooms r;
    r.rm_start = rt.add_room(rm_start());
    r.rm_menu = rt.add_room(rm_menu());
    r.rm_langSel = rt.add_room(rm_langSel());
    r.rm_free_res = rt.add_room(rm_free_res());
    for (const HouseRoomDef& d : house_room_defs)
        r.house[house::house_room_index(*house::find_house_room(d.name))] = rt.add_room(d.make());
    r.rm_parental = rt.add_room(rm_parental());
    r.rm_age_input = rt.add_room(rm_age_input());
    r.rm_playtime = rt.add_room(rm_playtime());
    return r;
}

}  // namespace game
