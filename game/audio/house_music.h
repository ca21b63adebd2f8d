#pragma once
// The house screen's music, decided at every room start: "snd_menu_bg" loops
// on the house screen and stops in every room of play.
namespace game {

class Game;

// The house screen's music loop, by its sound name.
inline constexpr const char* house_music_name = "snd_menu_bg";

void house_music_rule(Game& game);

}  // namespace game
