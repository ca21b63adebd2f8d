/*
 * Builds the gym's room definition through the shared house_room_def, passing
 * obj_hamster_gym_ctrl's type.
 */
#include "game/rooms/gym/rm_hamster_gym.h"

#include "game/rooms/common/house_room_def.h"
#include "game/rooms/gym/obj_hamster_gym_ctrl.h"

namespace game {

eng::RoomDef rm_hamster_gym() { return house_room_def("rm_hamster_gym", obj_hamster_gym_ctrl::object_type(), 0); }

}  // namespace game
