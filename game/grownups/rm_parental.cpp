#include "game/grownups/rm_parental.h"

#include "game/shell/game.h"

namespace game {

eng::RoomDef rm_parental() { return fitted_room("rm_parental"); }

}  // namespace game
