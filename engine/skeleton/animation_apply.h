#pragma once
// Poses a skeleton with one animation at a time in seconds. Keyed properties are
// written over what is there, so a later call wins over an earlier one.
#include "engine/skeleton/skeleton.h"

namespace eng::skel {

void apply_animation(const Animation& animation, float time, Skeleton& skeleton);

}  // namespace eng::skel
