#include "game/rooms/gym/rm_hamster_gym.h"

#include "game/shell/game.h"

namespace game {

eng::RoomDef rm_hamster_gym() { return fitted_room("rm_hamster_gym"); }

}  // namespace game
