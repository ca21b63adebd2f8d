#pragma once
// The kitchen's furniture pieces: each slot of the layout gets its bones, its
// pictures drawn to fill its rectangle, and its four animations
// (N_close_idle, N_open, N_open_idle, N_close), which move only that piece's
// bones so that every piece can play on its own track.
#include <string>

#include "tools/assetgen/spine/skeleton.h"

namespace assetgen::art {

inline constexpr double kPieceOpenSeconds = 0.4;
inline constexpr double kPieceCloseSeconds = 0.35;
inline constexpr double kPieceRestSeconds = 1.0;  // the resting poses last more than one frame

// The four animation names of piece `index`.
std::string piece_animation(int index, const char* suffix);

// Adds piece `index` of the kitchen layout to `skeleton`, below the bone "root".
void add_kitchen_piece(spine::Skeleton& skeleton, int index);

}  // namespace assetgen::art
