#pragma once
// Sampling keyframed values between keys: linear, stepped, or a cubic bezier.
// A bezier's control points are given in absolute time and value; the loader
// samples each one once at nine points between its keys, and values between
// those points are linear, as the animation editor shows the curve.
#include <algorithm>
#include <span>

#include "engine/skeleton/skeleton_data.h"

namespace eng::skel {

inline constexpr int bezier_points = 9;
inline constexpr int bezier_floats = bezier_points * 2;  // the points' times, then their values

// The bezier from (t0, v0) to (t1, v1) with control points (cx1, cy1) and (cx2,
// cy2) at the parameters 0.1, 0.2 ... 0.9: their times, then their values, into `out`.
void sample_bezier(float t0, float v0, float cx1, float cy1, float cx2, float cy2, float t1, float v1, float* out);

// The value at `time` (t0 <= time <= t1) of a sampled bezier between its keys.
float sampled_value(const float* samples, float time, float t0, float v0, float t1, float v1);

// The samples of every bezier segment and value of a timeline, in place of
// its control points as read (cx1, cy1, cx2, cy2 first in each value's
// bezier_floats numbers; the segments that are not curves stay zeros).
// `values` holds `width` values a key; null stands for curves running from 0
// to 1 (deform keys).
void sample_beziers(std::span<const float> times, std::span<const CurveKind> curves, std::span<float> bezier, int width,
                    const float* values);

// Writes the timeline's width values at `time`; false (nothing written) before the first key.
bool sample(const CurveTimeline& timeline, float time, float* out);

// The index of the last key at or before time, or -1 before the first key.
inline int key_at(std::span<const float> times, float time) {
    return static_cast<int>(std::upper_bound(times.begin(), times.end(), time) - times.begin()) - 1;
}

}  // namespace eng::skel
