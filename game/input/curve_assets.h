#pragma once
// The game's animation curves. A channel maps a position from 0 to 1 onto a
// value that is 0 at 0 and 1 at 1: a cubic Bezier from (0, 0) to (1, 1)
// through the two handles, read as value over position.
#include <span>

namespace game {

struct CurveChannel {
    double x1, y1, x2, y2;  // the handles; x1 and x2 within 0 to 1 keep the curve a function
    double value_at(double pos) const;
};

// Curve 0 carries the kitchen's food to the mouth; curve 1 every other flight.
constexpr int curve_food = 0;
constexpr int curve_return = 1;

// The curve's channels; empty for a curve that does not exist.
std::span<const CurveChannel> curve_channels(int curve);

}  // namespace game
