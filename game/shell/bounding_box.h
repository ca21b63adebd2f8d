#pragma once
// The bounding box of an instance in room units: its collision mask (a sprite
// of its own, or else its sprite) scaled and rotated with the instance, as an
// axis-aligned rectangle. Skeletons and missing sprites have none.
#include <optional>

#include "engine/core/instance.h"

namespace game {

struct Box {
    double left, top, right, bottom;
    // Left and top edges inside, right and bottom outside.
    bool contains(double px, double py) const { return px >= left && px < right && py >= top && py < bottom; }
};

std::optional<Box> bounding_box(const eng::Instance& inst, int mask = eng::no_sprite);

}  // namespace game
