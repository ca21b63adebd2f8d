/*
 * Defines the attic as a house room whose controller stands at depth -9.
 */
#include "game/rooms/attic/rm_hamster_attic.h"

#include "game/rooms/attic/obj_hamster_attic_ctrl.h"
#include "game/rooms/common/house_room_def.h"

namespace game {

eng::RoomDef rm_hamster_attic() {
    return house_room_def("rm_hamster_attic", obj_hamster_attic_ctrl::object_type(), -9);
}

}  // namespace game
