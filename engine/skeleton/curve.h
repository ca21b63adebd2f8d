#pragma once
// Sampling keyframed values between keys: linear, stepped, or a cubic bezier whose
// control points are given in absolute time and value.
#include "engine/skeleton/skeleton_data.h"

namespace eng::skel {

// The value at `time` of the bezier from (t0, v0) to (t1, v1) with control points
// (cx1, cy1) and (cx2, cy2): solves the curve's time polynomial for its parameter.
float bezier_value(float time, float t0, float v0, float cx1, float cy1, float cx2, float cy2, float t1, float v1);

// Writes the timeline's width values at `time`; false (nothing written) before the first key.
bool sample(const CurveTimeline& timeline, float time, float* out);

// The index of the last key at or before time, or -1 before the first key.
int key_at(const std::vector<float>& times, float time);

}  // namespace eng::skel
