#pragma once
// The garage.
#include "engine/core/room.h"

namespace game {

eng::RoomDef rm_hamster_garage();

}  // namespace game
