#pragma once
// The language selection.
#include "engine/core/room.h"

namespace game {

eng::RoomDef rm_langSel();

}  // namespace game
