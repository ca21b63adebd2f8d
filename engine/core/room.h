#pragma once
// A room: its placed instances, its creation code and whether it keeps its
// instances while the game is elsewhere (persistent).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object_type.h"

namespace eng {

class Runtime;
using RoomId = int;
constexpr RoomId no_room = -1;

struct PlacedInstance {
    const ObjectType* type = nullptr;
    double x = 0, y = 0;
    double depth = 0;
};

struct RoomDef {
    std::string name;
    bool persistent = false;
    double width = 1024, height = 575;
    std::vector<PlacedInstance> instances;
    // Runs after the placed instances are created, before room start.
    std::function<void(Runtime&)> creation_code;
    // Each frame starts from this colour; without one the last picture stays.
    std::optional<int> background = 0;
};

}  // namespace eng
