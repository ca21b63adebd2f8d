#pragma once
// The kitchen's pictures and skeletons, also used by the kitchen preview.
#include "tools/assetgen/paint/canvas.h"
#include "tools/assetgen/spine/skeleton.h"

namespace assetgen::art {

// The files the table names: environment_file, a track's worth of animations per piece;
// hamster_file; backdrop_file.
spine::Skeleton kitchen_skeleton();
spine::Skeleton eating_hamster();
Canvas kitchen_backdrop();

}  // namespace assetgen::art
