/*
 * Describes the kitchen as a common house room run by obj_hamster_kitchen_controller.
 */
#include "game/rooms/kitchen/rm_hamster_kitchen.h"

#include "game/rooms/common/house_room_def.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_controller.h"

namespace game {

eng::RoomDef rm_hamster_kitchen() {
    return house_room_def("rm_hamster_kitchen", obj_hamster_kitchen_controller::object_type(), 0);
}

}  // namespace game
