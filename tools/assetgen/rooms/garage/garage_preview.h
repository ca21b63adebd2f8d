#pragma once
// A sheet of the garage as the game places its pieces, for looking at the art:
// the room at rest, every piece open, and the hamster at three moments of
// each of its sixteen actions.
#include "tools/assetgen/paint/canvas.h"

namespace assetgen {

Canvas garage_preview();

}  // namespace assetgen
