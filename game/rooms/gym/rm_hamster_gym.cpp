#include "game/rooms/gym/rm_hamster_gym.h"

#include "game/rooms/gym/obj_hamster_gym_ctrl.h"
#include "game/shell/game.h"

namespace game {

eng::RoomDef rm_hamster_gym() {
    eng::RoomDef def = fitted_room("rm_hamster_gym");
    def.instances.push_back({&obj_hamster_gym_ctrl::object_type(), def.width / 2, def.height / 2, 0});
    return def;
}

}  // namespace game
