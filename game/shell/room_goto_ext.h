#pragma once
// Every room change of the game goes through room_goto_ext.
#include "engine/core/room.h"

namespace game {

class Game;

// Requests a change to `room` with a transition type (0 cross-fade, -1 none);
// `release` frees the sprites loaded at run time on the way.
void room_goto_ext(Game& game, eng::RoomId room, int type, bool release);

}  // namespace game
