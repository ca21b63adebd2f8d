#pragma once
// Fits the room's view to the window: the reference frame of 1024 x 575 units
// stays whole and visible, and the visible area widens or heightens to the
// screen's shape within fixed limits.
#include "engine/core/instance.h"
#include "engine/core/runtime.h"
#include "game/shell/globals.h"

namespace game {

constexpr double ref_width = 1024;
constexpr double ref_height = 575;
constexpr double max_width = 1440;
constexpr double max_height = 800;

struct ScreenFit {
    double game_width, game_height;
    double view_x, view_y;
    double display_w, display_h;
};

// The fit of a window of w x h pixels; false for a window of no size.
bool fit_screen(int w, int h, ScreenFit& out);

// Fits the current room's view to the window and publishes the globals.
void setup_view(eng::Runtime& rt, Globals& g);

// Mode 0 moves an instance placed in the reference frame out to the nearest
// real screen edges; any other mode does nothing.
void align_ui(eng::Instance& inst, Globals& g, int mode);

}  // namespace game
