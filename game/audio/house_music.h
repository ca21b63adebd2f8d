#pragma once
// The house screen's music, decided at every room start: "snd_menu_bg" loops
// on the house screen and stops in every room of play. Once the game has
// said goodnight the evening house plays the lullaby instead, softly.
namespace game {

class Game;

// The house screen's music loops, by their sound names.
inline constexpr const char* house_music_name = "snd_menu_bg";
inline constexpr const char* lullaby_name = "snd_lullaby";
inline constexpr float lullaby_gain = 0.6f;

void house_music_rule(Game& game);

// Stops both of the house screen's loops.
void stop_house_music(Game& game);

}  // namespace game
