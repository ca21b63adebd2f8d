#include "game/grownups/rm_age_input.h"

#include "game/shell/game.h"

namespace game {

eng::RoomDef rm_age_input() { return fitted_room("rm_age_input"); }

}  // namespace game
