// The garage: its definition, registered as a house room.
#include "game/rooms/common/house_room_def.h"
#include "game/rooms/garage/garage_layout.h"
#include "game/rooms/garage/obj_hamster_garage_ctrl.h"
#include "game/shell/house_rooms.h"

namespace game {
namespace {

eng::RoomDef rm_hamster_garage() {
    return house_room_def(garage::house_row, obj_hamster_garage_ctrl::object_type(), -9);
}

const house::HouseRoomRegistration registration{garage::house_row, rm_hamster_garage};

}  // namespace
}  // namespace game
