#pragma once
// A rectangle of the room that a view shows: its corner and its size, in room units.
namespace game {

struct ViewRect {
    double x, y, width, height;
};

}  // namespace game
