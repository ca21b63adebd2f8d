#pragma once
// The rating: following the store link, and the prompt that asks for a
// rating on every third start.
namespace game {

class Game;

// Closes every open dialog, opens the game's store page and remembers that
// the link was followed ("rate" 1, saved at once).
void scr_rate(Game& game);

// At the first arrival at the house screen in a run, straight from the start
// room, on every third start: on iOS asks for the system's own review; on
// every other system, true when the "rate_us" dialog is due (the link never
// followed), which the caller opens once the house screen is free.
bool rate_prompt_at_start(Game& game, bool first_start);

}  // namespace game
