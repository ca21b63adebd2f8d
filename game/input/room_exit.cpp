/*
 * Finds the exit by dynamic_cast, because RoomExit is a plain interface outside the object types.
 */
#include "game/input/room_exit.h"

namespace game {

RoomExit* room_exit(eng::Runtime& rt) {
    RoomExit* exit = nullptr;
    rt.each<eng::Instance>([&](eng::Instance& inst) {
        if (!exit) exit = dynamic_cast<RoomExit*>(&inst);
    });
    return exit;
}

}  // namespace game
