/*
 * Computes where things land on a plane: the scale and offset from room to target, and the four
 * corners of sprites and lines. The corners come out in room units, and the transform is applied
 * to them later, when they are drawn.
 */
#include "engine/gfx/geometry.h"

#include <cmath>
#include <numbers>

namespace eng::gfx {

Transform view_transform(float x, float y, float w, float h, int tw, int th) {
    Transform t;
    // An empty view keeps scale 1 instead of dividing by zero. A view 1024 wide at x = 100 on a
    // target of 2048 gives scale 2 and offset -200, so room x 100 lands on pixel 0.
    t.sx = w != 0 ? static_cast<float>(tw) / w : 1;
    t.sy = h != 0 ? static_cast<float>(th) / h : 1;
    t.tx = -x * t.sx;
    t.ty = -y * t.sy;
    return t;
}

std::array<Point, 4> sprite_corners(float w, float h, float ox, float oy, const SpriteDraw& how) {
    const double rad = how.angle * std::numbers::pi / 180.0;
    const float c = static_cast<float>(std::cos(rad));
    const float s = static_cast<float>(std::sin(rad));
    // Corners are measured from the origin, so scaling, mirroring by a negative scale and rotation
    // all leave that point at how.x, how.y.
    const Point local[4] = {{-ox, -oy}, {w - ox, -oy}, {w - ox, h - oy}, {-ox, h - oy}};
    std::array<Point, 4> out;
    for (int i = 0; i < 4; ++i) {
        const float lx = local[i].x * how.xscale;
        const float ly = local[i].y * how.yscale;
        // With y pointing down, this turns counterclockwise as seen on screen.
        out[i] = {how.x + lx * c + ly * s, how.y - lx * s + ly * c};
    }
    return out;
}

std::array<Point, 4> line_corners(Point a, Point b, float width) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float len = std::hypot(dx, dy);
    if (len == 0) return {a, a, a, a};
    // Half the width along the normal: from (0, 0) to (10, 0) with width 4, the corners lie at y =
    // 2 and y = -2.
    const float nx = -dy / len * width / 2;
    const float ny = dx / len * width / 2;
    return {Point{a.x + nx, a.y + ny}, Point{b.x + nx, b.y + ny}, Point{b.x - nx, b.y - ny}, Point{a.x - nx, a.y - ny}};
}

}  // namespace eng::gfx
