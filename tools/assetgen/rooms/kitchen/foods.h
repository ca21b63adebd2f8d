#pragma once
// The twenty kitchen foods, each drawn by its own little recipe into a square
// picture, and the soft glow that lies under a food while it waits to be picked up.
#include "tools/assetgen/paint/canvas.h"

namespace assetgen::art {

// Food `food` (0 to 19) filling the middle of a size x size picture, with room
// around it for the glow; with a `drop` the drawing lies that share of its
// size below the middle of a picture grown to hold it.
Canvas food_picture(int food, int size, double drop = 0);
// The picture the kitchen lays the food out with: at its size, drawn where it lies in its piece.
Canvas lying_food_picture(int food);
// A warm halo around the food's outline, the same size as its picture, so
// that both drawn at one place and scale line up.
Canvas food_glow(const Canvas& food);

}  // namespace assetgen::art
