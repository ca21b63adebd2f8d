/*
 * Builds the garage's room definition through house_room_def, with the garage controller as its
 * object type.
 */
#include "game/rooms/garage/rm_hamster_garage.h"

#include "game/rooms/common/house_room_def.h"
#include "game/rooms/garage/obj_hamster_garage_ctrl.h"

namespace game {

eng::RoomDef rm_hamster_garage() {
    return house_room_def("rm_hamster_garage", obj_hamster_garage_ctrl::object_type(), -9);
}

}  // namespace game
