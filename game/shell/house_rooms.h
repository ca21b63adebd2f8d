#pragma once
// Every house room of the game. A room registers itself from its own folder,
// with a HouseRoomRegistration that names its row and its definition; the
// house screen, the cameras, the sound search and the cover rendering read
// the rooms from here, and no other file names one.
#include <cstddef>
#include <span>
#include <string_view>

#include "engine/core/room.h"
#include "game/shell/house_room.h"

namespace game::house {

// A room's definition, made when the game registers its rooms.
using MakeRoom = eng::RoomDef (*)();

// Registers a room as the program starts: one object of this type, at
// namespace scope in the room's folder, per room.
class HouseRoomRegistration {
public:
    HouseRoomRegistration(const HouseRoom& row, MakeRoom make);
};

// The rooms' rows in the order of the house screen's buttons (reads_before).
std::span<const HouseRoom* const> house_rooms();

// The row of a room by its name ("gym") or its room name ("rm_hamster_gym"); null for any other.
const HouseRoom* find_house_room(std::string_view name);

// The row's place in house_rooms().
std::size_t house_room_index(const HouseRoom& row);

// The definition of a registered room.
MakeRoom house_room_maker(const HouseRoom& row);

}  // namespace game::house
