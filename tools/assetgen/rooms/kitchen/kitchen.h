#pragma once
// The kitchen's pictures and skeletons, also used by the kitchen preview.
#include "tools/assetgen/paint/canvas.h"
#include "tools/assetgen/spine/skeleton.h"

namespace assetgen::art {

spine::Skeleton kitchen_skeleton();  // hamster_kitchen.json: a track's worth of animations per piece
spine::Skeleton eating_hamster();    // hamster_eating.json
Canvas kitchen_backdrop();           // bg3.png

}  // namespace assetgen::art
