#pragma once
// The sixteen things of the garage, drawn in the picture-book style: where
// they lie in the room, inside the furniture, and in the hamster's paws.
#include <cairo.h>

#include "tools/assetgen/rooms/garage/garage_art.h"

namespace assetgen::garage {

// Draws `item` centred at (cx, cy) in a square of `size` units, turned by `angle` radians.
void paint_item(cairo_t* cr, int item, double cx, double cy, double size, double angle = 0);

}  // namespace assetgen::garage
