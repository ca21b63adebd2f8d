#pragma once
// What a room's back button leaves through: an instance of the room (its
// camera, in the house rooms) that takes the back button's action beside its
// object type. A room without one goes straight to the house screen.
#include "engine/core/runtime.h"

namespace game {

class RoomExit {
public:
    virtual ~RoomExit() = default;
    virtual void leave_by_back_button() = 0;
};

// The first instance of the room that is a room exit; null where there is none.
RoomExit* room_exit(eng::Runtime& rt);

}  // namespace game
