#pragma once
// Plane geometry of drawing: the mapping of room units onto target pixels and
// the corners of sprite quads and thick lines.
#include <array>

#include "engine/gfx/renderer.h"

namespace eng::gfx {

struct Point {
    float x = 0;
    float y = 0;
};

// target = position * scale + offset, per axis.
struct Transform {
    float sx = 1, sy = 1, tx = 0, ty = 0;
    Point apply(Point p) const { return {p.x * sx + tx, p.y * sy + ty}; }
};

// The room rectangle (x, y, w, h) spread over a target of tw x th pixels.
Transform view_transform(float x, float y, float w, float h, int tw, int th);

// Corners top-left, top-right, bottom-right, bottom-left of a frame of w x h
// pixels with its origin at (ox, oy), placed, scaled and rotated as `how` says.
std::array<Point, 4> sprite_corners(float w, float h, float ox, float oy, const SpriteDraw& how);

// Corners of the axis-aligned rectangle from (x1, y1) to (x2, y2).
inline std::array<Point, 4> rect_corners(float x1, float y1, float x2, float y2) {
    return {Point{x1, y1}, Point{x2, y1}, Point{x2, y2}, Point{x1, y2}};
}

// Corners of a line of the given width as a rectangle along it.
std::array<Point, 4> line_corners(Point a, Point b, float width);

}  // namespace eng::gfx
