// The test room: its definition, registered as a house room.
#include "game/rooms/common/house_room_def.h"
#include "game/shell/house_rooms.h"
#include "tests/scenario/test_room/room/obj_test_room_ctrl.h"
#include "tests/scenario/test_room/room/test_room_layout.h"

namespace game {
namespace {

eng::RoomDef rm_test_room() { return house_room_def(test_room::house_row, obj_test_room_ctrl::object_type(), 0); }

const house::HouseRoomRegistration registration{test_room::house_row, rm_test_room};

}  // namespace
}  // namespace game
