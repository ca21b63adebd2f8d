#pragma once
// The house screen's music, decided at every room start: "snd_menu_bg" loops
// on the house screen and stops in every room of play.
namespace game {

class Game;

void house_music_rule(Game& game);

}  // namespace game
