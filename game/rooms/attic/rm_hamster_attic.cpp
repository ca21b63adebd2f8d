#include "game/rooms/attic/rm_hamster_attic.h"

#include "game/shell/game.h"

namespace game {

eng::RoomDef rm_hamster_attic() { return fitted_room("rm_hamster_attic"); }

}  // namespace game
