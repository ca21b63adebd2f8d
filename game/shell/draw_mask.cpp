/*
 * Without a box nothing is drawn; a rotated instance shows its enclosing upright rectangle.
 */
#include "game/shell/draw_mask.h"

#include "engine/core/runtime.h"
#include "game/shell/bounding_box.h"

namespace game {

void draw_mask(eng::Instance& inst, int colour) {
    const auto box = bounding_box(inst);
    if (!box) return;
    inst.runtime().graphics().fill_rect(box->left, box->top, box->right, box->bottom, colour, 0.4);
}

}  // namespace game
