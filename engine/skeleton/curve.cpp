#include "engine/skeleton/curve.h"

#include <algorithm>

namespace eng::skel {
namespace {

// The cubic's four weights at each sampled parameter u = 0.1 ... 0.9, worked
// out once, in the order of operations of w^3 p0 + 3 w^2 u p1 + 3 w u^2 p2 + u^3 p3;
// a weight's nine values side by side, so that the compiler works out several
// samples at once (a file's thousands of curves took a fifth of its loading).
// In floats, as the samples are kept: four to an instruction where doubles go
// two, and within a ten-millionth of the curve's size of the exact figure.
struct Weights {
    float p0[bezier_points], p1[bezier_points], p2[bezier_points], p3[bezier_points];
};
constexpr Weights weights = [] {
    Weights out{};
    for (int i = 0; i < bezier_points; ++i) {
        const double u = (i + 1) / 10.0, w = 1 - u;
        out.p0[i] = static_cast<float>(w * w * w), out.p1[i] = static_cast<float>(3 * w * w * u);
        out.p2[i] = static_cast<float>(3 * w * u * u), out.p3[i] = static_cast<float>(u * u * u);
    }
    return out;
}();

// The cubic at the nine parameters, into out.
void sample_cubic(float p0, float p1, float p2, float p3, float* out) {
    for (int i = 0; i < bezier_points; ++i)
        out[i] = weights.p0[i] * p0 + weights.p1[i] * p1 + weights.p2[i] * p2 + weights.p3[i] * p3;
}

}  // namespace

void sample_bezier(float t0, float v0, float cx1, float cy1, float cx2, float cy2, float t1, float v1, float* out) {
    sample_cubic(t0, cx1, cx2, t1, out);
    sample_cubic(v0, cy1, cy2, v1, out + bezier_points);
}

float sampled_value(const float* samples, float time, float t0, float v0, float t1, float v1, std::uint8_t& point) {
    int p = point;
    const bool still = (p == 0 || samples[p - 1] < time) && (p == bezier_points || samples[p] >= time);
    if (!still) {
        for (p = 0; p < bezier_points && samples[p] < time;) ++p;
        point = static_cast<std::uint8_t>(p);
    }
    // On the straight piece from the point before (or the first key) to this one (or the second key).
    const float* values = samples + bezier_points;
    const float x0 = p > 0 ? samples[p - 1] : t0, y0 = p > 0 ? values[p - 1] : v0;
    const float x1 = p < bezier_points ? samples[p] : t1, y1 = p < bezier_points ? values[p] : v1;
    return x1 > x0 ? y0 + (time - x0) / (x1 - x0) * (y1 - y0) : y1;
}

void sample_beziers(std::span<const float> times, std::span<const CurveKind> curves, std::span<float> bezier, int width,
                    const float* values) {
    const size_t w = static_cast<size_t>(width);
    for (size_t k = 0; k < curves.size(); ++k) {
        if (curves[k] != CurveKind::bezier) continue;
        const float* first = &bezier[k * w * bezier_floats];
        const float first_cx1 = first[0], first_cx2 = first[2];
        for (size_t i = 0; i < w; ++i) {
            float* samples = &bezier[(k * w + i) * bezier_floats];
            const float c[4] = {samples[0], samples[1], samples[2], samples[3]};
            const float v0 = values ? values[k * w + i] : 0, v1 = values ? values[(k + 1) * w + i] : 1;
            // The values of a key mostly share the curve's times (x and y of a
            // translation): those samples are the first value's, copied.
            if (i > 0 && c[0] == first_cx1 && c[2] == first_cx2) {
                std::copy_n(first, bezier_points, samples);
            } else {
                sample_cubic(times[k], c[0], c[2], times[k + 1], samples);
            }
            // Half the values of a file's curves stay as they are (the colour
            // of an alpha fade, the y of a move along x): the cubic of four
            // equal numbers is that number, exactly.
            if (v0 == c[1] && c[1] == c[3] && c[3] == v1) {
                std::fill_n(samples + bezier_points, bezier_points, v0);
            } else {
                sample_cubic(v0, c[1], c[3], v1, samples + bezier_points);
            }
        }
    }
}

bool sample(const CurveTimeline& tl, float time, float* out, Cursor& cursor) {
    const int key = key_at(tl.times, time, cursor.key);
    if (key < 0) return false;
    const size_t w = static_cast<size_t>(tl.width), k = static_cast<size_t>(key);
    const float* from = &tl.values[k * w];
    if (k + 1 == tl.times.size() || tl.curves[k] == CurveKind::stepped) {
        for (size_t i = 0; i < w; ++i) out[i] = from[i];
        return true;
    }
    const float* to = from + w;
    const float t0 = tl.times[k], t1 = tl.times[k + 1];
    if (tl.curves[k] == CurveKind::linear) {
        const float f = t1 > t0 ? (time - t0) / (t1 - t0) : 1;
        for (size_t i = 0; i < w; ++i) out[i] = from[i] + (to[i] - from[i]) * f;
        return true;
    }
    for (size_t i = 0; i < w; ++i)
        out[i] = sampled_value(&tl.bezier[(k * w + i) * bezier_floats], time, t0, from[i], t1, to[i], cursor.point[i]);
    return true;
}

}  // namespace eng::skel
