#pragma once
// A house room's definition: the view fitted to the screen and the room's
// controller at the room's centre.
#include <string_view>

#include "engine/core/room.h"

namespace game {

eng::RoomDef house_room_def(std::string_view room, const eng::ObjectType& controller, double depth);

}  // namespace game
