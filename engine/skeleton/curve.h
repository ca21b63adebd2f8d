#pragma once
// Sampling keyframed values between keys: linear, stepped, or a cubic bezier.
// A bezier's control points are given in absolute time and value; the loader
// samples each one once at nine points between its keys, and values between
// those points are linear, as the animation editor shows the curve.
#include <algorithm>
#include <cstdint>
#include <span>

#include "engine/skeleton/skeleton_data.h"

namespace eng::skel {

inline constexpr int bezier_points = 9;
inline constexpr int bezier_floats = bezier_points * 2;  // the points' times, then their values

// The bezier from (t0, v0) to (t1, v1) with control points (cx1, cy1) and (cx2,
// cy2) at the parameters 0.1, 0.2 ... 0.9, into `out` (bezier_floats).
void sample_bezier(float t0, float v0, float cx1, float cy1, float cx2, float cy2, float t1, float v1, float* out);

// Where a timeline's last sample fell, so that the next one, a step later,
// starts there: its key, and per value, within a bezier, the first sampled
// point at or after the time (bezier_points: none).
struct Cursor {
    std::uint32_t key = 0;
    std::uint8_t point[max_curve_values] = {};
};

// The value at `time` (t0 <= time <= t1) of a sampled bezier between its keys.
float sampled_value(const float* samples, float time, float t0, float v0, float t1, float v1, std::uint8_t& point);
inline float sampled_value(const float* samples, float time, float t0, float v0, float t1, float v1) {
    std::uint8_t point = 0;
    return sampled_value(samples, time, t0, v0, t1, v1, point);
}

// The samples of every bezier segment and value of a timeline, in place of
// its control points as read (cx1, cy1, cx2, cy2 first in each value's
// bezier_floats numbers; the segments that are not curves are not written).
// `values` holds `width` values a key; null stands for curves running from 0
// to 1 (deform keys).
void sample_beziers(std::span<const float> times, std::span<const CurveKind> curves, std::span<float> bezier, int width,
                    const float* values);

// Writes the timeline's width values at `time`; false (nothing written) before the first key.
bool sample(const CurveTimeline& timeline, float time, float* out, Cursor& cursor);

// The index of the last key at or before time, or -1 before the first key.
inline int key_at(std::span<const float> times, float time) {
    // At or after the last key (always, for the many timelines of one key) no search is needed.
    if (!times.empty() && time >= times.back()) return static_cast<int>(times.size()) - 1;
    return static_cast<int>(std::upper_bound(times.begin(), times.end(), time) - times.begin()) - 1;
}

// The same, looked for first at `hint` and the key after it, where time that
// moves on a step at a time mostly is; `hint` becomes the key found.
inline int key_at(std::span<const float> times, float time, std::uint32_t& hint) {
    const size_t count = times.size(), h = hint;
    if (h < count && times[h] <= time) {
        if (h + 1 == count || time < times[h + 1]) return static_cast<int>(h);
        if (h + 2 == count || time < times[h + 2]) return static_cast<int>(++hint);
    }
    const int key = key_at(times, time);
    hint = key < 0 ? 0 : static_cast<std::uint32_t>(key);
    return key;
}

}  // namespace eng::skel
