#pragma once
// A room built of one skeleton per piece (the garage, the attic). The room
// is painted in room units (the reference frame, 1024 x 575, y down) and cut
// into its pieces: each piece's skeleton has its origin where the game
// places the piece (the room's centre, or lower for a piece put lower) and
// carries its pictures at the places they have in the room's picture, each
// painted for its own part of the room; outlines are where the game takes
// its touches, drawn where the piece stands or round every picture it shows.
// Laid over each other by depth, the pieces draw the one picture of the room.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tools/assetgen/art/furniture_motion.h"
#include "tools/assetgen/spine/skeleton.h"

namespace assetgen::art {

inline constexpr double kRoomCentreX = 512, kRoomCentreY = 288;

struct RoomRect {
    double left, top, right, bottom;
    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr double cx() const { return (left + right) / 2; }
    constexpr double cy() const { return (top + bottom) / 2; }
    constexpr bool contains(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// Paints in room units.
using RoomPaint = std::function<void(cairo_t*)>;

// A picture of the room's part inside `r`, painted by `paint`, with a pixel
// for every `units_per_pixel` room units.
Canvas paint_room_part(const RoomRect& r, const RoomPaint& paint, double units_per_pixel = 1);

class RoomPiece {
public:
    // The skeleton's origin, "root", at the room point where the game places
    // the piece. `touched_where_drawn`: every picture takes touches where it is
    // solid, with an outline round it on its bone that shows when the picture
    // shows, so that a touch goes to what is drawn under the finger as the
    // piece opens and its parts move.
    explicit RoomPiece(double origin_x = kRoomCentreX, double origin_y = kRoomCentreY,
                       bool touched_where_drawn = false);

    // A bone at a room point, on `parent`; bones stand unturned and unscaled at rest.
    void bone(const std::string& name, const std::string& parent, double room_x, double room_y);
    // A slot on `bone` showing the part of the room inside `r` as `paint`
    // paints it; a plain part (a wall) can do with fewer pixels than a room unit each.
    void picture(const std::string& slot, const std::string& bone, const RoomRect& r, const RoomPaint& paint,
                 bool shown = true, double units_per_pixel = 1);
    // The piece takes touches inside `r`, as `bone` moves it.
    void outline(const std::string& slot, const std::string& bone, const RoomRect& r);
    // A picture that shows only while the piece is open (the inside of a
    // drawer), and its outline with it.
    void show_when_open(const PieceAnimations& piece, const std::string& slot);

    spine::Skeleton& skeleton() { return skeleton_; }

private:
    // A room point in the bone's space at rest (y up).
    std::pair<double, double> in_bone(const std::string& bone, double room_x, double room_y) const;
    // The outline slot that goes with a picture's slot.
    static std::string hit_slot(const std::string& slot) { return slot + "_hit"; }
    // An outline through room points, as `bone` moves it.
    void outline_through(const std::string& slot, const std::string& bone,
                         const std::vector<std::pair<double, double>>& room_points, bool shown);
    bool touched_where_drawn_;
    std::vector<std::string> hit_slots_;  // the picture slots that have an outline of their own

    spine::Skeleton skeleton_;
    std::map<std::string, std::pair<double, double>> bone_at_;  // each bone's room point at rest
};

// The room's picture from its pieces: each skeleton, posed by its animation at
// the time, with its origin at its room point, drawn from the back (largest
// depth) to the front; the picture covers `frame` of the room.
struct PlacedPiece {
    const spine::Skeleton* skeleton;
    double origin_x, origin_y, depth;
    std::string animation;
    double time = 0;
};
Canvas compose_room(std::vector<PlacedPiece> pieces, const RoomRect& frame);

}  // namespace assetgen::art
