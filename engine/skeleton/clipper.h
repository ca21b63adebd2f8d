#pragma once
// Clipping of textured triangles by a polygon (a clipping attachment): the
// polygon, convex or not, is cut into triangles once per use, and each drawn
// triangle is cut against those. Buffers are kept, so clipping allocates
// nothing once it has run a few frames.
#include <cstddef>
#include <vector>

namespace eng::skel {

class Clipper {
public:
    // Starts clipping by the polygon of `count` points (x, y pairs, either winding).
    void begin(const float* points, int count);
    void end() { active_ = false; }
    bool active() const { return active_; }

    // Appends the parts of the triangles inside the polygon: `xyuv` holds x, y,
    // u, v per vertex, `indices` the triangles. The output indices count from
    // the first vertex this call appends.
    void clip(const float* xyuv, const int* indices, size_t index_count, std::vector<float>& out_xyuv,
              std::vector<int>& out_indices);

private:
    // Cuts the polygon in `work_` against the triangle (counterclockwise).
    void clip_against(const float* triangle);

    bool active_ = false;
    std::vector<float> pieces_;  // triangles of the clipping polygon, x, y of three corners each
    std::vector<float> points_;  // the polygon, counterclockwise
    std::vector<int> remaining_;
    std::vector<float> work_, next_;  // x, y, u, v per vertex
};

}  // namespace eng::skel
