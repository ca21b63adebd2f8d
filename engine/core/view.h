#pragma once
// The view of a room's first camera: which rectangle of the room is shown,
// and the size in pixels of the picture (the port) it is drawn into.
namespace eng {

struct View {
    double x = 0, y = 0;
    double width = 1024, height = 575;
    double port_width = 1024, port_height = 575;
};

}  // namespace eng
