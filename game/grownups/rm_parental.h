#pragma once
// The grown-ups' room.
#include "engine/core/room.h"

namespace game {

eng::RoomDef rm_parental();

}  // namespace game
