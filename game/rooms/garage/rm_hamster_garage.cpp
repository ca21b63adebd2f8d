#include "game/rooms/garage/rm_hamster_garage.h"

#include "game/shell/game.h"

namespace game {

eng::RoomDef rm_hamster_garage() { return fitted_room("rm_hamster_garage"); }

}  // namespace game
