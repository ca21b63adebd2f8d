/*
 * Gives the board its picture, loaded by the file and sprite names in parental_layout.
 */
#include "game/grownups/obj_parental_board.h"

#include "game/grownups/parental_layout.h"
#include "game/shell/load_sprite.h"

namespace game {

void obj_parental_board::on_create() {
    sprite_index = loadSprite(game(), parental_layout::board_file, parental_layout::board_name);
}

}  // namespace game
