#pragma once
// Where a press lands on something the game shows: for scripts and tests,
// which name what they press instead of where the art has it now.
#include <optional>
#include <string_view>

#include "engine/core/runtime.h"
#include "game/shell/room_point.h"

namespace game {

class mtObj;

// The touchable instance that a press at the point goes to: the enabled one
// nearest the front, the first created among equals; null for none.
mtObj* front_most_at(eng::Runtime& rt, double x, double y);

// A point where a press goes to the index-th instance of the object type
// (counted from 0 in creation order), the one nearest the middle of what it
// shows; or point `index` of an object that numbers its points. None when
// nothing of it takes a press now.
std::optional<RoomPoint> press_point(eng::Runtime& rt, std::string_view object, int index);

}  // namespace game
