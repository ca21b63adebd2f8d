#pragma once
// The gym's pictures and skeletons: the backdrop, the skeleton of every piece
// that opens or wiggles (the table's environment_file), the front layer with
// the punching bag (front_file), the pictures of the lifted boxes (painted by the same
// recipes as the boxes in the skeleton, so that a lifted box looks just like
// the one it replaces) and the hamster.
#include "tools/assetgen/paint/canvas.h"
#include "tools/assetgen/spine/skeleton.h"

namespace assetgen::art {

spine::Skeleton gym_skeleton();
spine::Skeleton gym_front_skeleton();
// The closed box of slot `slot` (3 to 8) as one picture.
Canvas gym_box_picture(int slot);
// The backdrop, or its night form, in which only the window's
// view changes: the room that the evening house shows.
Canvas gym_backdrop(bool night = false);
// The hamster in its sports clothes.
spine::Skeleton sport_hamster();

}  // namespace assetgen::art
