#pragma once
// Every room of the game, registered with the runtime: what a Game is built with.
#include "game/shell/rooms.h"

namespace game {

Rooms register_rooms(eng::Runtime& rt);

}  // namespace game
