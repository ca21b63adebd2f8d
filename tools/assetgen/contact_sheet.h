#pragma once
// One picture that shows every generated image with its path under it, for
// people to look over the whole art at a glance.
#include "tools/assetgen/output.h"
#include "tools/assetgen/paint/canvas.h"

namespace assetgen {

Canvas contact_sheet(const OutFiles& files);

}  // namespace assetgen
