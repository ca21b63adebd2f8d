#pragma once
// The attic.
#include "engine/core/room.h"

namespace game {

eng::RoomDef rm_hamster_attic();

}  // namespace game
