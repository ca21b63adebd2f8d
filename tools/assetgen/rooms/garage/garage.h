#pragma once
// The garage's pictures and skeletons, also used by the garage preview and
// the generator's tests.
#include <cairo.h>

#include "tools/assetgen/spine/skeleton.h"

namespace assetgen::art {

// The parts of the room that do not move, in room units.
void paint_garage_walls(cairo_t* cr);        // the walls and the floor, plain enough for a coarse picture
void paint_garage_door(cairo_t* cr);         // the roller door and the pegboard with the bat
void paint_garage_tap(cairo_t* cr);          // the tap over its basin
void paint_garage_hatch_frame(cairo_t* cr);  // the hatch's frame in the wall
void paint_garage_furniture(cairo_t* cr);    // the shelf, the chests and the workbench

// The skeletons of the table's files: piece N's, and the hamster_file.
spine::Skeleton garage_piece(int piece);
spine::Skeleton garage_hamster();

}  // namespace assetgen::art
