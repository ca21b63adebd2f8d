/*
 * Turns a flight's speed and distance into the curve's step, then places the instance each frame
 * at the start plus the eased share of the way.
 */
#include "game/input/curve_motion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"

namespace game {
namespace {

constexpr double reference_width = 1024;
// Every flight takes at least two frames.
constexpr double largest_step = 0.99;

}  // namespace

void start_move_by_curve_custom(const eng::Instance& self, CurvePoint& st, CurvePoint& tr, AnimationCurve& curve,
                                double speed, CurvePoint target, bool by_distance) {
    st = {self.x, self.y};
    tr = target;
    double step = speed / 100;
    if (by_distance) {
        const double d = std::hypot(tr[0] - st[0], tr[1] - st[1]);
        // At speed 10 a flight of 512 units gets the step 2 / game_speed, twice that of 1024
        // units. A target equal to the start has no distance to divide by and takes the largest
        // step.
        step = d > 0 ? reference_width * speed / (10 * d * eng::Runtime::game_speed) : largest_step;
    }
    curve.curv_spd = std::clamp(step, 0.0, largest_step);
    curve.clear();
}

void move_by_curve(eng::Instance& self, AnimationCurve& curve, const CurvePoint& st, const CurvePoint& tr,
                   std::array<int, 2> channels) {
    const double dx = tr[0] - st[0], dy = tr[1] - st[1];
    if (!curve.finished()) {
        self.x = st[0] + dx * curve.evaluate(channels[0]);
        self.y = st[1] + dy * curve.evaluate(channels[1]);
    } else {
        self.x = st[0] + dx * curve.evaluate(channels[0], 1.0);
        self.y = st[1] + dy * curve.evaluate(channels[1], 1.0);
        curve.clear();
    }
    // Stepping after placing leaves the instance on st in the first call.
    curve.move();
}

}  // namespace game
