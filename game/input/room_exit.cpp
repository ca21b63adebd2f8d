#include "game/input/room_exit.h"

#include "game/shell/script_utils.h"

namespace game {

RoomExit* room_exit(eng::Runtime& rt) { return first_instance_as<RoomExit>(rt); }

}  // namespace game
