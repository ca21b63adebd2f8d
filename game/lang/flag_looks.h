#pragma once
// The looks of a language's flag besides the flag itself: grey (its pack is
// missing and the device offline) and a flat white silhouette (tinted, the
// glow of the proposed language). Made at run time from the flag's own
// pixels, once per room, and released with the room's sprites.
#include <string>

namespace game {

class Game;

enum class FlagLook { grey, silhouette };

// -1 when the flag's picture cannot be read.
int flag_look(Game& game, const std::string& code, FlagLook look);

// The flag of a language, loaded once per room.
int flag_sprite(Game& game, const std::string& code);

}  // namespace game
