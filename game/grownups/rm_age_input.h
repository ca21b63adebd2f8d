#pragma once
// The age gate.
#include "engine/core/room.h"

namespace game {

eng::RoomDef rm_age_input();

}  // namespace game
