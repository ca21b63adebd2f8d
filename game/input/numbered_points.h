#pragma once
// An object whose parts a script presses by number: "tap OBJECT N" lands on
// its point N (a piece of furniture drawn by one skeleton of the whole room)
// instead of on its N-th instance.
#include <optional>

#include "game/shell/room_point.h"

namespace game {

class NumberedPoints {
public:
    virtual ~NumberedPoints() = default;
    // Point n in the room now; none for a number it does not have.
    virtual std::optional<RoomPoint> numbered_point(int n) const = 0;
};

}  // namespace game
