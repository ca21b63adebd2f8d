/*
 * Looks up an interface text's sprite, checking the entry number before the array access.
 */
#include "game/shell/text_sprites.h"

#include "game/shell/game.h"

namespace game {

int spr_text(const Game& game, int index) {
    if (index < 0 || index >= spr_text_count) return -1;
    return game.g.spr_text[static_cast<std::size_t>(index)];
}

}  // namespace game
