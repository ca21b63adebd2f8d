#pragma once
// Every room change of the game goes through room_goto_ext.
#include "engine/core/room.h"

namespace game {

class Game;

// A transition of two seconds: evening falls on the house, or morning comes.
inline constexpr int slow_cross_fade = 1;

// Requests a change to `room` with a transition type (0 cross-fade, 1 slow
// cross-fade, -1 none);
// `release` frees the sprites loaded at run time on the way.
void room_goto_ext(Game& game, eng::RoomId room, int type, bool release);

// A room change has been asked for and the new room has not begun yet.
bool room_change_under_way(const Game& game);

}  // namespace game
