#pragma once
// Touches, the back key and keys given in room coordinates, by scripts and
// tests: they are turned into window pixels through the current view and
// queued like the platform's own input, so they take exactly its path.
#include <string>

#include "game/shell/script_runner.h"

namespace game {

class Game;

void touch_down(Game& game, int device, double x, double y);
void touch_move(Game& game, int device, double x, double y);
void touch_up(Game& game, int device);
void press_back(Game& game);
void press_key(Game& game, const std::string& key);

// The script commands' way into the same queue.
ScriptInput script_input(Game& game);

}  // namespace game
