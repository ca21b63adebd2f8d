#pragma once
// Short non-blocking messages for the player's grown-up (such as a sprite
// that could not be loaded): a debug line, the system's notice, and a line of
// text at the bottom of the screen for a few seconds.
#include <string>

namespace game {

class Game;

void show_message(Game& game, const std::string& text);

// A short notice for the player: the system's own (a toast), or the line at
// the bottom of the screen where the system has none.
void show_notice(Game& game, const std::string& text);

}  // namespace game
