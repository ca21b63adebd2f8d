/*
 * Cuts a painted room into skeleton pieces and lays posed pieces back over each other as one
 * picture. A RoomPiece takes room coordinates throughout and remembers where each bone stands in
 * the room, from which it works out the bone-relative places the skeleton stores. A bone must
 * therefore be added before its children, pictures and outlines.
 */
#include "tools/assetgen/art/room_pieces.h"

#include <algorithm>
#include <cmath>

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

RoomPiece::RoomPiece(double origin_x, double origin_y) {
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
    // Measured from the rounded-up canvas, not from `r`: 101 units painted as 51 pixels of 2 units
    // have their centre 51 from the left, not 50.5.
    const auto [x, y] = in_bone(bone, r.left + w / 2, r.top + h / 2);
    skeleton_.add_slot(slot, bone, {slot, std::move(picture), x, y, 0, units_per_pixel}, shown);
}

void RoomPiece::outline(const std::string& slot, const std::string& bone, const RoomRect& r) {
    std::vector<double> points;
    // The corners go round the rectangle in order, so the outline does not cross itself.
    for (const auto& [x, y] : {std::pair{r.left, r.bottom}, {r.right, r.bottom}, {r.right, r.top}, {r.left, r.top}}) {
        const auto [bx, by] = in_bone(bone, x, y);
        points.push_back(bx);
        points.push_back(by);
    }
    skeleton_.add_outline(slot, bone, {slot, std::move(points)});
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
