#pragma once
// The house screen put together from the generated files the way the game
// places them: covers behind the openings, the coming-soon background and
// still sign, the house picture, and the "new" badges on unvisited rooms.
#include "tools/assetgen/output.h"
#include "tools/assetgen/paint/canvas.h"

namespace assetgen {

Canvas house_preview(const OutFiles& files);

}  // namespace assetgen
