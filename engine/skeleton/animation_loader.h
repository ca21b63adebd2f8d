#pragma once
// Reads the "animations" object of a skeleton file into data.animations; the bones,
// slots and events must already be loaded. Throws LoadError on bad input.
#include "engine/skeleton/json_fields.h"

namespace eng::skel {

void load_animations(const Json& root, SkeletonData& data);

}  // namespace eng::skel
