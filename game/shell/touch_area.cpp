#include "game/shell/touch_area.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/runtime.h"

namespace game {
namespace {

// Even-odd rule: a ray to the right crosses the outline an odd number of times.
bool inside(const std::vector<double>& p, double px, double py) {
    bool in = false;
    const std::size_t n = p.size() / 2;
    // j starts at the last corner, so the edge that closes the outline is tested too. Without
    // corners the body does not run.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = p[2 * i], yi = p[2 * i + 1], xj = p[2 * j], yj = p[2 * j + 1];
        // The first test passes only edges with ends on different sides of py, so yj - yi cannot
        // be zero in the division.
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}

}  // namespace

TouchArea TouchArea::of(eng::Instance& inst, int mask) {
    TouchArea area;
    // An explicit mask takes precedence over the skeleton's outlines.
    eng::skel::Skeleton* pose = mask == eng::no_sprite ? inst.skeleton() : nullptr;
    if (!pose) {
        area.box_ = bounding_box(inst, mask);
        if (area.box_ && inst.runtime().graphics().precise_mask(mask_sprite(inst, mask))) {
            // Only a pointer is kept, so the instance must outlive the area. The polygons below
            // are copies and stay as posed at this moment.
            area.exact_ = &inst;
            area.mask_ = mask;
        }
        return area;
    }
    std::vector<eng::skel::HitPolygon> outlines;
    pose->bounding_boxes(outlines);
    // Scaled, then turned counterclockwise on screen (y down), then placed, as the skeleton is drawn.
    const double a = inst.image_angle * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    for (const eng::skel::HitPolygon& outline : outlines) {
        std::vector<double>& room = area.polygons_.emplace_back();
        for (std::size_t i = 0; i + 1 < outline.points.size(); i += 2) {
            // At an angle of 90 degrees c is 0 and s is 1, so the point (10, 0) lands 10 above the
            // origin of the instance.
            const double lx = outline.points[i] * inst.image_xscale, ly = outline.points[i + 1] * inst.image_yscale;
            room.push_back(inst.x + lx * c + ly * s);
            room.push_back(inst.y - lx * s + ly * c);
        }
    }
    return area;
}

std::optional<Box> TouchArea::bounds() const {
    if (box_) return box_;
    std::optional<Box> all;
    for (const std::vector<double>& p : polygons_) {
        for (std::size_t i = 0; i + 1 < p.size(); i += 2) {
            if (!all) all = Box{p[i], p[i + 1], p[i], p[i + 1]};
            all = Box{std::min(all->left, p[i]), std::min(all->top, p[i + 1]), std::max(all->right, p[i]),
                      std::max(all->bottom, p[i + 1])};
        }
    }
    return all;
}

bool TouchArea::contains(double px, double py) const {
    // The box is tested first, so the pixel test runs only for points within it.
    if (box_) return box_->contains(px, py) && (!exact_ || on_opaque_pixel(*exact_, mask_, px, py));
    for (const std::vector<double>& p : polygons_)
        if (inside(p, px, py)) return true;
    return false;
}

}  // namespace game
