#pragma once
// A drawer pulled out, seen a little from above: the chest's dark opening at
// the top, then the drawer's floor between its side walls down to where the
// front stands. Every room's drawers show it while they are open.
#include <cairo.h>

#include "tools/assetgen/paint/style.h"

namespace assetgen::art {

// Paints it into the box at (x, y) of size w x h, its floor in `floor`.
void paint_drawer_inside(cairo_t* cr, double x, double y, double w, double h, Rgb floor);

}  // namespace assetgen::art
