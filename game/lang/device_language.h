#pragma once
// The device's language: as the system reports it, and as the game's
// language code where the two differ (older systems name Hebrew "iw" and
// Indonesian "in").
#include <string>
#include <string_view>

namespace game {

class Game;

std::string device_language(const Game& game);
std::string device_lang_code(const Game& game);
// The game's code for a language as a system names it.
std::string game_code_of(std::string_view system);

}  // namespace game
