#pragma once
// The garage's pictures and skeletons, also used by the garage preview and
// the generator's tests.
#include <cairo.h>

#include "tools/assetgen/spine/skeleton.h"

namespace assetgen::art {

void paint_garage_room(cairo_t* cr);      // everything of the room that does not move, in room units
spine::Skeleton garage_piece(int piece);  // bg_garage_N.json
spine::Skeleton garage_hamster();         // garage_hamster.json

}  // namespace assetgen::art
