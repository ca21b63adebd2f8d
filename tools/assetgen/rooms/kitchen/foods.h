#pragma once
// The twenty kitchen foods, each drawn by its own little recipe into a square
// picture, and the soft glow that lies under a food while it waits to be picked up.
#include "tools/assetgen/paint/canvas.h"

namespace assetgen::art {

// Food `food` (0 to 19) filling the middle of a size x size picture, with room
// around it for the glow.
Canvas food_picture(int food, int size);
// A warm halo around the food's outline, the same size as its picture, so
// that both drawn at one place and scale line up.
Canvas food_glow(const Canvas& food);

}  // namespace assetgen::art
