#pragma once
// The kitchen's furniture pieces: each slot of the layout gets its bones, its
// pictures drawn to fill its rectangle, and its four animations
// (N_close_idle, N_open, N_open_idle, N_close), which move only that piece's
// bones so that every piece can play on its own track.
#include "tools/assetgen/art/furniture_motion.h"

namespace assetgen::art {

// Adds piece `index` of the kitchen layout to `skeleton`, below the bone "root".
void add_kitchen_piece(spine::Skeleton& skeleton, int index);

}  // namespace assetgen::art
