#pragma once
// A bone's world transform from its local one under its parent, and back: the
// local transform that gives a world transform a constraint has set.
#include "engine/skeleton/skeleton_data.h"

namespace eng::skel {

// A bone's last x-axis angle (degrees) and its cosine and sine.
struct Turn {
    float degrees = 0, cos = 1, sin = 0;
};

struct BonePose {
    BoneLocal local;    // after animation and overrides: what the game reads
    BoneLocal applied;  // what the world transform comes from, after constraints
    // World transform: x axis (a, c), y axis (b, d), origin (world_x, world_y).
    float a = 1, b = 0, c = 0, d = 1, world_x = 0, world_y = 0;
    Turn turn;  // kept from frame to frame by the world transform
};

inline constexpr float radians_per_degree = 3.14159265358979323846f / 180.0f;

// The angle in (-180, 180] degrees.
float wrap_degrees(float degrees);

// Sets the world transform of `out` from the local transform `l` and the
// parent's world transform (null for the root).
void world_from_local(const BoneData& data, const BoneLocal& l, const BonePose* parent, BonePose& out);

// The local transform (with shear x folded into the rotation) that gives the
// bone's current world transform under its parent.
BoneLocal local_from_world(const BoneData& data, const BonePose& bone, const BonePose* parent);

// The linear part of a local transform with the given rotation: x axis (a, c), y axis (b, d).
struct Axes {
    float a, b, c, d;
};
Axes local_axes(const BoneLocal& l, float rotation);

// Turns the bone's world axes by the angle (degrees).
void rotate_world(BonePose& bone, float degrees);

// The direction (dx, dy) of the world expressed in the frame in which the
// bone's local rotation turns it, and the angle (degrees) to add to an angle
// measured in that frame to get a local rotation.
struct RotationFrame {
    float x, y, rotation_offset;
};
RotationFrame rotation_frame(const BoneData& data, const BonePose* parent, float dx, float dy);

}  // namespace eng::skel
