#pragma once
// A debugging aid: shows an instance's touch area.
#include "engine/core/instance.h"

namespace game {

constexpr int mid_green = 32768;

// Fills the instance's bounding box at opacity 0.4 in the colour.
void draw_mask(eng::Instance& inst, int colour = mid_green);

}  // namespace game
