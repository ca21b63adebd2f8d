#pragma once
// The sixteen pieces of equipment, each drawn by its own little recipe in
// room units into a box of its look's size; the game's pictures and the
// hamster's props are the same recipes at other sizes.
#include "tools/assetgen/paint/canvas.h"

namespace assetgen::art {

// The room units around a painted item that stay clear.
inline constexpr double kItemMargin = 3;

// Paints item `item` with its box's top-left corner at (0, 0), in units of its look.
void paint_gym_item(cairo_t* cr, int item);

// The item's box and margin at `pixels_per_unit`: the game's picture uses
// 1 / full scale, so that the item shows at its look's size where it lies.
Canvas gym_item_picture(int item, double pixels_per_unit);

// The pieces the hamster exercises with that are not in the game's pictures
// as they are: the mat rolled out, the hoop round its middle.
void paint_mat_rolled_out(cairo_t* cr, double width, double height);
void paint_hoop_ring(cairo_t* cr, double width, double height);
// One dumbbell across (0, 0)-(width, height).
void paint_dumbbell(cairo_t* cr, double width, double height);

}  // namespace assetgen::art
