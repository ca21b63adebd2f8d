#include "tools/assetgen/art/room_pieces.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace assetgen::art {

Canvas paint_room_part(const RoomRect& r, const RoomPaint& paint, double units_per_pixel) {
    // Rounding up keeps the far edge: 101 units at 2 units per pixel give 51 pixels, which cover
    // 102 units.
    Canvas c(int(std::ceil(r.width() / units_per_pixel)), int(std::ceil(r.height() / units_per_pixel)));
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_scale(cr, 1 / units_per_pixel, 1 / units_per_pixel);
    // Comes after the scale, so the shift is in room units and the corner of `r` lands on pixel 0,
    // 0.
    cairo_translate(cr, -r.left, -r.top);
    paint(cr);
    cairo_restore(cr);
    return c;
}

namespace {

using RoomPoint = std::pair<double, double>;

// The convex hull of the picture's solid pixels (at least half opaque), in
// room units, for a picture of the room's part inside `r`; empty when none is.
std::vector<RoomPoint> solid_hull(const Canvas& picture, const RoomRect& r, double units_per_pixel) {
    cairo_surface_flush(picture.surface());
    const unsigned char* data = cairo_image_surface_get_data(picture.surface());
    const int stride = cairo_image_surface_get_stride(picture.surface());
    // Each row's solid run from its first to its last solid pixel, by the pixels' corners.
    std::vector<RoomPoint> corners;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        int first = -1, last = -1;
        for (int x = 0; x < picture.width(); ++x)
            if ((row[x] >> 24) >= 128) {
                if (first < 0) first = x;
                last = x;
            }
        if (first < 0) continue;
        for (const double cy : {double(y), y + 1.0})
            for (const double cx : {double(first), last + 1.0}) corners.emplace_back(cx, cy);
    }
    // Andrew's monotone chain.
    std::sort(corners.begin(), corners.end());
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    if (corners.size() < 3) return {};
    const auto cross = [](const RoomPoint& o, const RoomPoint& a, const RoomPoint& b) {
        return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
    };
    std::vector<RoomPoint> hull(2 * corners.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], corners[i]) <= 0) --k;
        hull[k++] = corners[i];
    }
    for (std::size_t i = corners.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], corners[i - 1]) <= 0) --k;
        hull[k++] = corners[i - 1];
    }
    hull.resize(k - 1);
    for (RoomPoint& p : hull) p = {r.left + p.first * units_per_pixel, r.top + p.second * units_per_pixel};
    return hull;
}

}  // namespace

RoomPiece::RoomPiece(double origin_x, double origin_y, bool touched_where_drawn)
    : touched_where_drawn_(touched_where_drawn) {
    skeleton_.add_bone({"root", "", 0, 0, 0, 0});
    bone_at_["root"] = {origin_x, origin_y};
}

std::pair<double, double> RoomPiece::in_bone(const std::string& bone, double room_x, double room_y) const {
    // Throws std::out_of_range for a bone not added yet. From a bone at (512, 288), the room point
    // (600, 200) is (88, 88): y flips to point up.
    const auto& [bx, by] = bone_at_.at(bone);
    return {room_x - bx, by - room_y};
}

void RoomPiece::bone(const std::string& name, const std::string& parent, double room_x, double room_y) {
    const auto [x, y] = in_bone(parent, room_x, room_y);
    skeleton_.add_bone({name, parent, x, y, 0, 0});
    bone_at_[name] = {room_x, room_y};
}

void RoomPiece::picture(const std::string& slot, const std::string& bone, const RoomRect& r, const RoomPaint& paint,
                        bool shown, double units_per_pixel) {
    Canvas picture = paint_room_part(r, paint, units_per_pixel);
    // The picture's centre, a whole number of pixels from its corner.
    const double w = picture.width() * units_per_pixel, h = picture.height() * units_per_pixel;
    const auto [x, y] = in_bone(bone, r.left + w / 2, r.top + h / 2);
    const std::vector<RoomPoint> hull =
        touched_where_drawn_ ? solid_hull(picture, r, units_per_pixel) : std::vector<RoomPoint>{};
    skeleton_.add_slot(slot, bone, {slot, std::move(picture), x, y, 0, units_per_pixel}, shown);
    if (hull.empty()) return;
    outline_through(hit_slot(slot), bone, hull, shown);
    hit_slots_.push_back(slot);
}

void RoomPiece::outline_through(const std::string& slot, const std::string& bone,
                                const std::vector<RoomPoint>& room_points, bool shown) {
    std::vector<double> points;
    for (const auto& [x, y] : room_points) {
        const auto [bx, by] = in_bone(bone, x, y);
        points.push_back(bx);
        points.push_back(by);
    }
    skeleton_.add_outline(slot, bone, {slot, std::move(points)}, shown);
}

void RoomPiece::outline(const std::string& slot, const std::string& bone, const RoomRect& r) {
    outline_through(slot, bone, {{r.left, r.bottom}, {r.right, r.bottom}, {r.right, r.top}, {r.left, r.top}}, true);
}

void RoomPiece::show_when_open(const PieceAnimations& piece, const std::string& slot) {
    art::show_when_open(skeleton_, piece, slot);
    if (std::find(hit_slots_.begin(), hit_slots_.end(), slot) != hit_slots_.end())
        art::show_when_open(skeleton_, piece, hit_slot(slot));
}

Canvas compose_room(std::vector<PlacedPiece> pieces, const RoomRect& frame) {
    // Pieces of equal depth keep the caller's order, the later one on top.
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const PlacedPiece& a, const PlacedPiece& b) { return a.depth > b.depth; });
    const int w = int(std::ceil(frame.width())), h = int(std::ceil(frame.height()));
    Canvas out(w, h);
    for (const PlacedPiece& p : pieces) {
        std::vector<std::pair<std::string, double>> pose;
        if (!p.animation.empty()) pose.emplace_back(p.animation, p.time);
        // Each layer has the size of the whole frame, with the piece's origin counted from the
        // frame's corner, so layers are drawn at 0, 0.
        const Canvas layer = p.skeleton->render_pose(w, h, p.origin_x - frame.left, p.origin_y - frame.top, pose);
        out.draw(layer, 0, 0);
    }
    return out;
}

}  // namespace assetgen::art
