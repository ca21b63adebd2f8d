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
    // The surface is the port rounded to whole pixels.
    const double w = std::lround(view.port_width);
    const double h = std::lround(view.port_height);
    const PicturePlacement at = place_picture(window.width, window.height, w, h);
    return {at.left, at.top, at.width / view.width, at.height / view.height};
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
