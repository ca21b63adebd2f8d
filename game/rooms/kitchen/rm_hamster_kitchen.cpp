#include "game/rooms/kitchen/rm_hamster_kitchen.h"

#include "game/rooms/kitchen/obj_hamster_kitchen_controller.h"
#include "game/shell/game.h"

namespace game {

eng::RoomDef rm_hamster_kitchen() {
    eng::RoomDef def = fitted_room("rm_hamster_kitchen");
    def.instances.push_back({&obj_hamster_kitchen_controller::object_type(), def.width / 2, def.height / 2, 0});
    return def;
}

}  // namespace game
