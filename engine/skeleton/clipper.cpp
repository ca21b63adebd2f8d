/*
 * Cuts textured triangles down to the part inside a polygon. Starting a clip splits the polygon
 * into counterclockwise triangles, which stay stored until the next start; each drawn triangle is
 * then cut against every piece its bounding box meets, and the parts are appended as triangle
 * fans. Cutting works in two scratch buffers that swap roles after each edge. The polygon must be
 * set before anything is clipped, and ending a clip only clears a flag.
 */
#include "engine/skeleton/clipper.h"

#include <algorithm>

namespace eng::skel {
namespace {

// Twice the signed area of the triangle a, b, c: positive when it runs counterclockwise with y up,
// as (0, 0), (1, 0), (0, 1) gives 1. Zero means the points lie on one line.
float cross(float ax, float ay, float bx, float by, float cx, float cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

// Needs a counterclockwise triangle; points on an edge count as inside.
bool inside_triangle(const float* t, float x, float y) {
    return cross(t[0], t[1], t[2], t[3], x, y) >= 0 && cross(t[2], t[3], t[4], t[5], x, y) >= 0 &&
           cross(t[4], t[5], t[0], t[1], x, y) >= 0;
}

}  // namespace

void Clipper::begin(const float* points, int count) {
    active_ = true;
    pieces_.clear();
    points_.assign(points, points + static_cast<size_t>(count) * 2);
    float area = 0;
    for (int i = 0, j = count - 1; i < count; j = i++)
        area += points_[j * 2] * points_[i * 2 + 1] - points_[i * 2] * points_[j * 2 + 1];
    // The sum is twice the signed area, negative for clockwise points. Reversing them lets all
    // later tests rely on a positive cross product.
    if (area < 0) {
        for (int i = 0, j = count - 1; i < j; ++i, --j) {
            std::swap(points_[i * 2], points_[j * 2]);
            std::swap(points_[i * 2 + 1], points_[j * 2 + 1]);
        }
    }
    // Ear clipping: cut off a convex corner with no other point inside, until a
    // triangle is left. Only a concave corner can lie inside a corner, and after
    // a cut the search goes on where it was, so this stays quadratic at worst.
    remaining_.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) remaining_[static_cast<size_t>(i)] = i;
    const auto px = [&](int i) { return points_[static_cast<size_t>(i) * 2]; };
    const auto py = [&](int i) { return points_[static_cast<size_t>(i) * 2 + 1]; };
    // Gives the corner at place k with its neighbours, wrapping at both ends; adding n before
    // subtracting 1 keeps the unsigned index from going below zero. The result is positive for a
    // convex corner.
    const auto corner = [&](size_t k, int& a, int& b, int& c) {
        const size_t n = remaining_.size();
        a = remaining_[(k + n - 1) % n], b = remaining_[k % n], c = remaining_[(k + 1) % n];
        return cross(px(a), py(a), px(b), py(b), px(c), py(c));
    };
    size_t k = 0, misses = 0;
    // The misses count corners refused since the last cut. A full round without an ear ends the
    // loop, which a crossing polygon could otherwise keep running.
    while (remaining_.size() > 3 && misses < remaining_.size()) {
        const size_t n = remaining_.size();
        int a = 0, b = 0, c = 0;
        bool ear = corner(k, a, b, c) > 0;
        const float t[6] = {px(a), py(a), px(b), py(b), px(c), py(c)};
        for (size_t j = 0; ear && j < n; ++j) {
            int ja = 0, jb = 0, jc = 0;
            const bool concave = corner(j, ja, jb, jc) <= 0;
            if (jb != a && jb != b && jb != c && concave && inside_triangle(t, px(jb), py(jb))) ear = false;
        }
        if (!ear) {
            k = (k + 1) % n;
            ++misses;
            continue;
        }
        pieces_.insert(pieces_.end(), t, t + 6);
        remaining_.erase(remaining_.begin() + static_cast<std::ptrdiff_t>(k % n));
        // One corner fewer is left, so this is k - 1 modulo n - 1: with n = 5, k = 2 goes to 1 and
        // k = 0 goes to 3, the last place.
        k = (k + n - 2) % (n - 1);  // the corner before the cut one changed
        misses = 0;
    }
    // What is left is the last triangle, or has no area (a degenerate or crossing polygon).
    int a = 0, b = 0, c = 0;
    // Asking for the corner at place 1 returns the three points in their order. Fewer than three
    // points produce no piece.
    if (remaining_.size() == 3 && corner(1, a, b, c) > 0) {
        const float t[6] = {px(a), py(a), px(b), py(b), px(c), py(c)};
        pieces_.insert(pieces_.end(), t, t + 6);
    }
}

// Cuts by one edge at a time, keeping the side to its left. The work polygon stays convex
// throughout, since it starts as a triangle.
void Clipper::clip_against(const float* t) {
    for (int edge = 0; edge < 3 && !work_.empty(); ++edge) {
        const float ax = t[edge * 2], ay = t[edge * 2 + 1];
        const float bx = t[(edge * 2 + 2) % 6], by = t[(edge * 2 + 3) % 6];
        next_.clear();
        const size_t n = work_.size() / 4;
        for (size_t i = 0; i < n; ++i) {
            const float* p = &work_[i * 4];
            const float* q = &work_[((i + 1) % n) * 4];
            const float sp = cross(ax, ay, bx, by, p[0], p[1]), sq = cross(ax, ay, bx, by, q[0], q[1]);
            if (sp >= 0) next_.insert(next_.end(), p, p + 4);
            if ((sp >= 0) != (sq >= 0)) {
                // The signs differ, so the divisor is not zero. With sp = 3 and sq = -1, f is
                // 0.75, and position and texture coordinates are both taken three quarters of the
                // way from p to q.
                const float f = sp / (sp - sq);
                for (int k = 0; k < 4; ++k) next_.push_back(p[k] + (q[k] - p[k]) * f);
            }
        }
        std::swap(work_, next_);
        // Four floats per vertex: below 12 there are fewer than three vertices and no area.
        if (work_.size() < 12) work_.clear();
    }
}

void Clipper::clip(const float* xyuv, const int* indices, size_t index_count, std::vector<float>& out_xyuv,
                   std::vector<int>& out_indices) {
    const int first = static_cast<int>(out_xyuv.size() / 4);
    // Leftover indices that do not fill a triangle are ignored.
    for (size_t i = 0; i + 2 < index_count; i += 3) {
        const float* v[3] = {xyuv + indices[i] * 4, xyuv + indices[i + 1] * 4, xyuv + indices[i + 2] * 4};
        const float left = std::min({v[0][0], v[1][0], v[2][0]}), right = std::max({v[0][0], v[1][0], v[2][0]});
        const float top = std::min({v[0][1], v[1][1], v[2][1]}), bottom = std::max({v[0][1], v[1][1], v[2][1]});
        for (size_t p = 0; p < pieces_.size(); p += 6) {
            const float* t = &pieces_[p];
            if (std::max({t[0], t[2], t[4]}) < left || std::min({t[0], t[2], t[4]}) > right ||
                std::max({t[1], t[3], t[5]}) < top || std::min({t[1], t[3], t[5]}) > bottom)
                continue;
            // Taken anew for each piece, because earlier pieces may have appended vertices; it
            // counts from the first vertex of this call.
            const int base = static_cast<int>(out_xyuv.size() / 4) - first;
            // A piece is convex, so three corners inside it mean the whole triangle is inside and
            // can be copied uncut.
            if (inside_triangle(t, v[0][0], v[0][1]) && inside_triangle(t, v[1][0], v[1][1]) &&
                inside_triangle(t, v[2][0], v[2][1])) {
                // Wholly inside one piece, so outside every other one.
                for (const float* vertex : v) out_xyuv.insert(out_xyuv.end(), vertex, vertex + 4);
                out_indices.insert(out_indices.end(), {base, base + 1, base + 2});
                break;
            }
            work_.clear();
            for (const float* vertex : v) work_.insert(work_.end(), vertex, vertex + 4);
            clip_against(t);
            const int count = static_cast<int>(work_.size() / 4);
            if (count < 3) continue;
            out_xyuv.insert(out_xyuv.end(), work_.begin(), work_.end());
            // A convex polygon splits into a fan around its first vertex: four vertices give (0,
            // 1, 2) and (0, 2, 3), offset by base.
            for (int k = 1; k + 1 < count; ++k) out_indices.insert(out_indices.end(), {base, base + k, base + k + 1});
        }
    }
}

}  // namespace eng::skel
