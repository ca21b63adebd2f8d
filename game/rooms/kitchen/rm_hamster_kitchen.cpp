#include "game/rooms/kitchen/rm_hamster_kitchen.h"

#include "game/shell/game.h"

namespace game {

eng::RoomDef rm_hamster_kitchen() { return fitted_room("rm_hamster_kitchen"); }

}  // namespace game
