#pragma once
// The house screen.
#include "engine/core/room.h"

namespace game {

eng::RoomDef rm_menu();

}  // namespace game
