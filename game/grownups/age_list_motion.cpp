/*
 * Moves the year list by a speed that drag sets, glide spends frame by frame, and the two release
 * methods replace with one that ends on a row. Both releases estimate a glide as t steps over d
 * units and leave the exact fit to snap. The offset changes in glide and snap, not in drag.
 */
#include "game/grownups/age_list_motion.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

double sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

}  // namespace

int AgeListMotion::row() const { return static_cast<int>(std::round(offset / space)); }

void AgeListMotion::drag(double prev_y, double y) {
    scr_spd = (prev_y - y) * 2;
    if ((offset <= min_offset && scr_spd < 0) || (offset >= max_offset && scr_spd > 0)) scr_spd = 0;
}

// From speed 20 the frames add 18, 16 and so on down to 2, which makes 90 units.
void AgeListMotion::glide() {
    if (scr_spd == 0) return;
    const double dir = sign(scr_spd);
    const double left = std::abs(scr_spd) - slow_down;
    if (left <= 0) {
        scr_spd = 0;
        return;
    }
    scr_spd = dir * left;
    offset += scr_spd;
    if (offset <= min_offset && dir < 0) {
        offset = min_offset;
        scr_spd = -1;  // stops on the next frame
    } else if (offset >= max_offset && dir > 0) {
        offset = max_offset;
        scr_spd = 1;
    }
}

void AgeListMotion::release_after_drag() {
    scr_spd = std::clamp(scr_spd, -max_fling, max_fling);
    double t = std::trunc(scr_spd / 2);
    double d = (std::abs(t) - 1) * std::abs(t) * sign(t);
    // A fling too short to reach another row becomes a snap from standstill.
    if (std::round((offset + d) / space) == std::round(offset / space)) d = t = 0;
    snap(d, t);
}

void AgeListMotion::release_after_tap(double s) {
    s = std::trunc((s + space / 2 * sign(s)) / space) * space;
    double d = 0, t = 0;
    // Finds the smallest t whose glide covers s: a tap 100 below the centre rounds to s = 80 and
    // ends with t = 10, d = 90.
    do {
        d += 2 * t;
        t += sign(s);
    } while (std::abs(d) < std::abs(s));
    snap(d, t);
    snap(d, t);
}

// From offset 0 with d = 90 and t = 10 the error e is 10; one step fewer gives -8, two fewer -24.
// The best is -8, so the offset jumps to 8 and the speed becomes 18, which covers 72 and stops at
// 80.
void AgeListMotion::snap(double d, double t) {
    double e = std::fmod(offset + d, space);
    if (e > space / 2) e -= space;
    const double g = sign(e);
    const double dir = t == 0 ? -1 : g * sign(t);
    double best = space, best_t = t;
    while (std::abs(best) >= std::abs(e) && best != 0) {
        best = e;
        best_t = t;
        if (dir > 0) {
            t -= g;
            e -= 2 * t * dir;
        } else {
            e -= 2 * t * dir;
            t -= g;
        }
    }
    offset -= best;
    scr_spd = 2 * best_t;
}

}  // namespace game
