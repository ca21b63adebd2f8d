#pragma once
// A point of the room, in room units.
namespace game {

struct RoomPoint {
    double x, y;
};

}  // namespace game
