/*
 * Evaluates keyframed values at a given time. sample finds the segment with key_at, then holds,
 * interpolates linearly, or calls bezier_value, which solves the time polynomial for its parameter
 * and puts that into the value polynomial. Key times must be in ascending order, and out needs
 * room for width floats.
 */
#include "engine/skeleton/curve.h"

#include <algorithm>
#include <cmath>

namespace eng::skel {
namespace {

float cubic(float p0, float p1, float p2, float p3, float u) {
    const float w = 1 - u;
    return w * w * w * p0 + 3 * w * w * u * p1 + 3 * w * u * u * p2 + u * u * u * p3;
}

float cubic_slope(float p0, float p1, float p2, float p3, float u) {
    const float w = 1 - u;
    return 3 * w * w * (p1 - p0) + 6 * w * u * (p2 - p1) + 3 * u * u * (p3 - p2);
}

}  // namespace

float bezier_value(float time, float t0, float v0, float cx1, float cy1, float cx2, float cy2, float t1, float v1) {
    // Two keys at one time would make the division below divide by zero, so the later value wins.
    if (t1 <= t0) return v1;
    // The editor keeps cx1, cx2 within [t0, t1], so the time polynomial rises and
    // one parameter matches: Newton steps kept inside a shrinking bracket.
    float lo = 0, hi = 1;
    float u = std::clamp((time - t0) / (t1 - t0), 0.0f, 1.0f);
    const float tolerance = (t1 - t0) * 1e-6f;
    for (int i = 0; i < 32; ++i) {
        const float error = cubic(t0, cx1, cx2, t1, u) - time;
        if (std::fabs(error) <= tolerance) break;
        if (error > 0)
            hi = u;
        else
            lo = u;
        const float slope = cubic_slope(t0, cx1, cx2, t1, u);
        // A flat slope gives lo - 1, outside the bracket on purpose, so the next line bisects
        // instead of dividing by zero.
        float next = slope > 0 ? u - error / slope : lo - 1;
        if (next <= lo || next >= hi) next = (lo + hi) / 2;
        u = next;
    }
    return cubic(v0, cy1, cy2, v1, u);
}

int key_at(const std::vector<float>& times, float time) {
    // Among equal times the last key counts: times 0, 1, 1, 2 at time 1 give upper_bound 3, so key
    // 2.
    const auto it = std::upper_bound(times.begin(), times.end(), time);
    return static_cast<int>(it - times.begin()) - 1;
}

bool sample(const CurveTimeline& tl, float time, float* out) {
    const int key = key_at(tl.times, time);
    if (key < 0) return false;
    const size_t w = static_cast<size_t>(tl.width);
    const size_t k = static_cast<size_t>(key);
    const float* from = &tl.values[k * w];
    if (k + 1 >= tl.times.size() || tl.curves[k] == CurveKind::stepped) {
        std::copy(from, from + w, out);
        return true;
    }
    const float* to = from + w;
    const float t0 = tl.times[k], t1 = tl.times[k + 1];
    if (tl.curves[k] == CurveKind::linear) {
        const float f = t1 > t0 ? (time - t0) / (t1 - t0) : 1;
        for (size_t i = 0; i < w; ++i) out[i] = from[i] + (to[i] - from[i]) * f;
        return true;
    }
    for (size_t i = 0; i < w; ++i) {
        // Four floats per value: with width 2, value 1 of key 1 starts at (1 * 2 + 1) * 4 = 12.
        const float* c = &tl.bezier[(k * w + i) * 4];
        out[i] = bezier_value(time, t0, from[i], c[0], c[1], c[2], c[3], t1, to[i]);
    }
    return true;
}

}  // namespace eng::skel
