#include "game/bedtime/bedtime_room.h"

#include "engine/input/touch_input.h"
#include "game/shell/game.h"
#include "game/shell/script_utils.h"

namespace game {

BedtimeRoom* bedtime_room(eng::Runtime& rt) { return first_instance_as<BedtimeRoom>(rt); }

bool fingers_up(const Game& game) {
    for (int d = 0; d < eng::input::device_count; ++d)
        if (game.input.device(d).held) return false;
    return true;
}

}  // namespace game
