#include "game/input/curve_assets.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {
namespace {

// Both ease out: food leaves the hand quickly and slows into the mouth; the
// other flights start a little softer and settle gently on their place.
const std::array<CurveChannel, 1> food_channels{{{0.20, 0.70, 0.40, 1.00}}};
const std::array<CurveChannel, 1> return_channels{{{0.25, 0.50, 0.45, 1.00}}};

double bezier(double a, double b, double t) {
    const double u = 1 - t;
    return 3 * u * u * t * a + 3 * u * t * t * b + t * t * t;
}

}  // namespace

double CurveChannel::value_at(double pos) const {
    if (pos <= 0) return 0;
    if (pos >= 1) return 1;
    // The curve's x grows with t, so halving finds the t of this position.
    double lo = 0, hi = 1;
    for (int i = 0; i < 40; ++i) {
        const double mid = (lo + hi) / 2;
        (bezier(x1, x2, mid) < pos ? lo : hi) = mid;
    }
    return bezier(y1, y2, (lo + hi) / 2);
}

std::span<const CurveChannel> curve_channels(int curve) {
    switch (curve) {
        case curve_food: return food_channels;
        case curve_return: return return_channels;
        default: return {};
    }
}

}  // namespace game
