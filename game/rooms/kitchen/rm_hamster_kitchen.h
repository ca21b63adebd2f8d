#pragma once
// The kitchen.
#include "engine/core/room.h"

namespace game {

eng::RoomDef rm_hamster_kitchen();

}  // namespace game
