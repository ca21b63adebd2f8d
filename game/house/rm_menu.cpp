#include "game/house/rm_menu.h"

#include "game/shell/game.h"

namespace game {

eng::RoomDef rm_menu() { return fitted_room("rm_menu"); }

}  // namespace game
