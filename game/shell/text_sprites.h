#pragma once
// The ready-rendered interface texts that dialogs and buttons draw, addressed
// by entry number; the language subsystem builds them.
namespace game {

class Game;

// The sprite of an entry; -1 for numbers without an entry and before the
// texts are built. A caller that keeps the number it read checks that the
// sprite still exists and reads the entry again when it does not.
int spr_text(const Game& game, int index);

}  // namespace game
