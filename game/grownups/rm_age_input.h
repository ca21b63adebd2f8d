#pragma once
// The age gate's room: the window over the house screen's background, which
// the house screen leaves loaded because it jumps here without a release.
#include "engine/core/room.h"

namespace game {

eng::RoomDef rm_age_input();

}  // namespace game
