#include "game/shell/room_goto_ext.h"

#include "game/shell/game.h"

namespace game {

// For now the change is direct; the release room and the cross-fade join it
// with the run-time sprite loading.
void room_goto_ext(Game& game, eng::RoomId room, int /*type*/, bool /*release*/) { game.rt.room_goto(room); }

}  // namespace game
