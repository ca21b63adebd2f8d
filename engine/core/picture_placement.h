#pragma once
// Where the room's picture (the render surface) is shown in the window: as
// large as it fits whole, centred on black margins, at whole pixels. A picture
// made for the window, as a room makes it when it fits its view, is shown
// pixel for pixel; when the window changes shape under a room (full screen),
// the picture grows or shrinks with it until the next room fits its view.
#include <algorithm>
#include <cmath>

namespace eng {

struct PicturePlacement {
    double left = 0, top = 0;
    double width = 0, height = 0;  // in window pixels
    double scale = 1;              // window pixels per picture pixel
};

inline PicturePlacement place_picture(double window_w, double window_h, double picture_w, double picture_h) {
    if (picture_w <= 0 || picture_h <= 0 || window_w <= 0 || window_h <= 0) return {0, 0, picture_w, picture_h, 1};
    const double scale = std::min(window_w / picture_w, window_h / picture_h);
    const double w = picture_w * scale, h = picture_h * scale;
    return {std::floor((window_w - w) / 2), std::floor((window_h - h) / 2), w, h, scale};
}

}  // namespace eng
