#pragma once
// The game's rooms, by the ids the runtime gave them, and the definitions of
// the rooms the shell itself owns.
#include <string>
#include <vector>

#include "engine/core/room.h"

namespace eng {
class Runtime;
}

namespace game {

struct Rooms {
    eng::RoomId rm_start = eng::no_room;
    eng::RoomId rm_menu = eng::no_room;
    eng::RoomId rm_langSel = eng::no_room;
    eng::RoomId rm_free_res = eng::no_room;
    eng::RoomId rm_parental = eng::no_room;
    eng::RoomId rm_age_input = eng::no_room;
    eng::RoomId rm_playtime = eng::no_room;
    // The house rooms, in the order of house::house_rooms().
    std::vector<eng::RoomId> house;
};

// Registers every room of the game with the runtime; the whole game provides it.
using RoomRegistry = Rooms (*)(eng::Runtime& rt);

// A room whose creation code fits the view to the window.
eng::RoomDef fitted_room(const std::string& name);

// The release room of every room change.
eng::RoomDef rm_free_res();

}  // namespace game
