#include "game/lang/grid_return.h"

#include "game/shell/game.h"

namespace game {

bool grid_opened_from_grownups_room(const Game& game) { return game.g.room_pre == game.rooms.rm_parental; }

eng::RoomId grid_return_room(const Game& game) {
    return grid_opened_from_grownups_room(game) ? game.rooms.rm_parental : game.rooms.rm_menu;
}

}  // namespace game
