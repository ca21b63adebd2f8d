// The attic: its definition, registered as a house room.
#include "game/rooms/attic/attic_layout.h"
#include "game/rooms/attic/obj_hamster_attic_ctrl.h"
#include "game/rooms/common/house_room_def.h"
#include "game/shell/house_rooms.h"

namespace game {
namespace {

eng::RoomDef rm_hamster_attic() { return house_room_def(attic::house_row, obj_hamster_attic_ctrl::object_type(), -9); }

const house::HouseRoomRegistration registration{attic::house_row, rm_hamster_attic};

}  // namespace
}  // namespace game
