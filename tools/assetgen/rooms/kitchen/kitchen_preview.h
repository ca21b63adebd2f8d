#pragma once
// The kitchen put together the way the game places its pieces: the backdrop,
// the furniture skeleton with a few pieces open (their foods lying with their
// glows) and the rest shut, and the hamster at half size; a check of the art
// against the room's layout.
#include "tools/assetgen/paint/canvas.h"

namespace assetgen {

Canvas kitchen_preview();

}  // namespace assetgen
