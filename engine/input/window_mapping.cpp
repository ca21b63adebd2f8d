#include "engine/input/window_mapping.h"

#include <cmath>

namespace eng::input {
namespace {

// Where the picture lies in the window and how many pixels a room unit takes.
struct Placement {
    double left, top;
    double sx, sy;  // pixels per room unit
};

Placement placement(const View& view, WindowSize window) {
    // The surface is the port rounded to whole pixels, placed at half the spare room.
    const double w = std::lround(view.port_width);
    const double h = std::lround(view.port_height);
    return {(window.width - w) / 2, (window.height - h) / 2, w / view.width, h / view.height};
}

}  // namespace

Point window_to_room(const View& view, WindowSize window, Point pixel) {
    const Placement p = placement(view, window);
    return {view.x + (pixel.x - p.left) / p.sx, view.y + (pixel.y - p.top) / p.sy};
}

Point room_to_window(const View& view, WindowSize window, Point room) {
    const Placement p = placement(view, window);
    return {p.left + (room.x - view.x) * p.sx, p.top + (room.y - view.y) * p.sy};
}

}  // namespace eng::input
