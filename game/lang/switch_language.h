#pragma once
#include <string>

namespace game {

class Game;

// The game speaks the language from now on and remembers it. The fonts of the
// language it spoke before are let go: each script brings fonts of its own,
// and a child trying every flag would otherwise keep the fonts of them all.
void switch_language(Game& game, const std::string& code);

}  // namespace game
