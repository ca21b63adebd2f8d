#pragma once
// The attic's background piece: the room itself (the wooden walls under the
// sloping roof, the floor, the beam, the shelves and the bodies of the
// furniture that its pieces open) with the seven old things painted where
// the hamster's rectangles catch them, and its one moving part, the round
// window whose shutters open.
#include "tools/assetgen/spine/skeleton.h"

namespace assetgen::attic {

spine::Skeleton background_piece();

}  // namespace assetgen::attic
