#include "game/rooms/garage/rm_hamster_garage.h"

#include "game/rooms/garage/obj_hamster_garage_ctrl.h"
#include "game/shell/game.h"

namespace game {

eng::RoomDef rm_hamster_garage() {
    eng::RoomDef def = fitted_room("rm_hamster_garage");
    def.instances.push_back({&obj_hamster_garage_ctrl::object_type(), def.width / 2, def.height / 2, -9});
    return def;
}

}  // namespace game
