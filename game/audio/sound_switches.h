#pragma once
// What the sound and music switches do to the sounds playing at the moment
// they are flipped (the settings' own values are the callers').
namespace game {

class Game;

// Music on: the current screen's own music starts, if it has one and it is
// not playing already (the house screen's loop). Music off: every music stops.
void music_switched(Game& game);

// Sound off: every sound stops at once, music included; the switch keeps
// anything new from starting.
void sound_switched(Game& game);

}  // namespace game
