#pragma once
// A house room's definition: the view fitted to the screen and the room's
// controller at the room's centre.
#include "engine/core/room.h"
#include "game/shell/house_room.h"

namespace game {

eng::RoomDef house_room_def(const house::HouseRoom& row, const eng::ObjectType& controller, double depth);

}  // namespace game
