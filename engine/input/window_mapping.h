#pragma once
// Window pixels and room units. The room's picture (the application surface,
// of the view's port size) is shown in the window as place_picture says; the
// view says which rectangle of the room that picture holds.
#include "engine/core/picture_placement.h"
#include "engine/core/view.h"

namespace eng::input {

struct WindowSize {
    int width = 0, height = 0;
};

struct Point {
    double x = 0, y = 0;
};

Point window_to_room(const View& view, WindowSize window, Point pixel);
Point room_to_window(const View& view, WindowSize window, Point room);

}  // namespace eng::input
