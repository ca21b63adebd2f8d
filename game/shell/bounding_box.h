#pragma once
// The bounding box of an instance in room units: the collision rectangle of
// its mask sprite (a sprite of its own, or else its sprite) scaled and rotated
// with the instance, as an axis-aligned rectangle. Skeletons and missing
// sprites have none.
#include <optional>

#include "engine/core/instance.h"

namespace game {

struct Box {
    double left, top, right, bottom;
    // Left and top edges inside, right and bottom outside.
    bool contains(double px, double py) const { return px >= left && px < right && py >= top && py < bottom; }
};

std::optional<Box> bounding_box(const eng::Instance& inst, int mask = eng::no_sprite);

// The sprite whose mask counts for the instance.
inline int mask_sprite(const eng::Instance& inst, int mask) {
    return mask != eng::no_sprite ? mask : inst.sprite_index;
}

// Whether the room point lies on an opaque pixel of the mask sprite's current
// frame, as the instance draws it (moved, scaled, turned).
bool on_opaque_pixel(const eng::Instance& inst, int mask, double px, double py);

}  // namespace game
