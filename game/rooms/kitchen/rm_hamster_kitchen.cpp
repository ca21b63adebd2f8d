// The kitchen: its definition, registered as a house room.
#include "game/rooms/common/house_room_def.h"
#include "game/rooms/kitchen/kitchen_layout.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_controller.h"
#include "game/shell/house_rooms.h"

namespace game {
namespace {

eng::RoomDef rm_hamster_kitchen() {
    return house_room_def(kitchen::house_row, obj_hamster_kitchen_controller::object_type(), 0);
}

const house::HouseRoomRegistration registration{kitchen::house_row, rm_hamster_kitchen};

}  // namespace
}  // namespace game
