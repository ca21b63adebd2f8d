#pragma once
// Where the language grid goes once a language is set: back to the grown-ups'
// room only when the grid was opened from there (behind the parental gate);
// from the start-up, the house screen or a dialog it goes to the house screen,
// so that the grid is never a way into the grown-ups' room.
#include "engine/core/room.h"

namespace game {

class Game;

bool grid_opened_from_grownups_room(const Game& game);
eng::RoomId grid_return_room(const Game& game);

}  // namespace game
