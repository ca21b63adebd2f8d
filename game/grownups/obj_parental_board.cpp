#include "game/grownups/obj_parental_board.h"

#include "game/shell/load_sprite.h"

namespace game {

void obj_parental_board::show(const char* file, const char* name) { sprite_index = loadSprite(game(), file, name); }

}  // namespace game
