#include "game/rooms/attic/rm_hamster_attic.h"

#include "game/rooms/attic/obj_hamster_attic_ctrl.h"
#include "game/shell/game.h"

namespace game {

eng::RoomDef rm_hamster_attic() {
    eng::RoomDef def = fitted_room("rm_hamster_attic");
    def.instances.push_back({&obj_hamster_attic_ctrl::object_type(), def.width / 2, def.height / 2, -9});
    return def;
}

}  // namespace game
