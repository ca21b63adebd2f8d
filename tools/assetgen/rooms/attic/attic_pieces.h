#pragma once
// The attic's pieces, each a skeleton of its own that draws its part of the
// attic's one picture where it stands, and takes touches there; the pictures
// the game carries about: the items taken out of the pieces and the lifted boxes.
#include "tools/assetgen/paint/canvas.h"
#include "tools/assetgen/spine/skeleton.h"

namespace assetgen::attic {

// Piece `n` (1 to 13) with its animations.
spine::Skeleton attic_piece(int n);
// The item inside piece `n`, as it lies there.
Canvas item_picture(int n);
// Box piece `n` closed, centred on its lift rectangle's centre.
Canvas lifted_box_picture(int n);

}  // namespace assetgen::attic
