#pragma once
// The routines that dialog buttons run, found by name.
#include <string_view>

namespace game {

class Game;

// Closes every open dialog.
void scr_ok(Game& game);
// Ends the game at once. The settings are saved whenever they change, so
// nothing is left to write; the executable's loop returns and closes the audio.
void scr_yes_exit(Game& game);

// Runs the routine of that name; a name the game has no routine for is
// skipped (one debug line).
void run_dialog_action(Game& game, std::string_view name);

}  // namespace game
