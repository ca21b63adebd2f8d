#pragma once
// The gym.
#include "engine/core/room.h"

namespace game {

eng::RoomDef rm_hamster_gym();

}  // namespace game
