// The gym: its definition, registered as a house room.
#include "game/rooms/common/house_room_def.h"
#include "game/rooms/gym/gym_layout.h"
#include "game/rooms/gym/obj_hamster_gym_ctrl.h"
#include "game/shell/house_rooms.h"

namespace game {
namespace {

eng::RoomDef rm_hamster_gym() { return house_room_def(gym::house_row, obj_hamster_gym_ctrl::object_type(), 0); }

const house::HouseRoomRegistration registration{gym::house_row, rm_hamster_gym};

}  // namespace
}  // namespace game
