#pragma once
// Where a dragged thing may go: its picture stays inside the visible screen
// and, while it is over the back button's column, above the back button.
#include "engine/core/instance.h"

namespace game {

// Moves `obj` to the target point, kept on the screen; its current x tells
// whether it is over the back button's column.
void move_kept_on_screen(eng::Instance& obj, double target_x, double target_y);

}  // namespace game
