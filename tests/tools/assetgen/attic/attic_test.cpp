// The attic's art against the attic's table, read back by the game's own
// skeleton loader: a box is touched all over its lift rectangle and its
// lifted picture stands on it; no piece, closed or open, takes a touch meant
// for an old thing painted on the background; the clock is touched all over
// its triangle; every item lies inside its piece; the hamster stands where
// the game delivers items to it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/loader.h"
#include "engine/skeleton/skeleton.h"
#include "tests/tools/assetgen/line_window_check.h"
#include "tools/assetgen/rooms/attic/attic_art.h"
#include "tools/assetgen/rooms/attic/attic_hamster.h"
#include "tools/assetgen/rooms/attic/attic_pieces.h"

namespace {

using namespace assetgen;
using attic::RoomRect;
namespace layout = game::attic;

std::shared_ptr<const eng::skel::SkeletonData> loaded(const spine::Skeleton& s) {
    const OutFiles files = s.write("piece.json");
    const eng::skel::LoadResult r = eng::skel::load_skeleton(files[0].bytes, files[1].bytes, "piece");
    EXPECT_TRUE(r) << r.error;
    return r.data;
}

// Where piece `n` takes touches (room units) when it plays `animation` to its end.
class Outlines {
public:
    Outlines(int n, const char* animation) : data_(loaded(attic::attic_piece(n))), pose_(data_) {
        eng::skel::AnimationState tracks(data_);
        EXPECT_TRUE(tracks.set_animation(0, animation, false)) << n << " " << animation;
        tracks.set_frame(0, tracks.frame_count(0));
        tracks.apply(pose_);
        pose_.update_world_transform();
        pose_.bounding_boxes(polygons_);
    }
    // Inside any outline, by the even-odd rule, with the piece at the room's centre.
    bool contains(double x, double y) const {
        const double px = x - art::kRoomCentreX, py = y - art::kRoomCentreY;
        for (const eng::skel::HitPolygon& p : polygons_) {
            bool in = false;
            const std::size_t n = p.points.size() / 2;
            for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
                const double xi = p.points[2 * i], yi = p.points[2 * i + 1];
                const double xj = p.points[2 * j], yj = p.points[2 * j + 1];
                if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) in = !in;
            }
            if (in) return true;
        }
        return false;
    }
    bool empty() const { return polygons_.empty(); }

private:
    std::shared_ptr<const eng::skel::SkeletonData> data_;
    eng::skel::Skeleton pose_;
    std::vector<eng::skel::HitPolygon> polygons_;
};

const char* rest_of(int n) { return layout::piece(n).kind == layout::Kind::clock ? "idle" : "close_idle"; }

TEST(AtticPieces, ABoxIsTouchedAllOverItsLiftRectangleAndItsLiftedPictureStandsOnIt) {
    for (const layout::LiftRect& r : layout::lift_rects) {
        const Outlines at_rest(r.piece, "close_idle");
        for (double dx : {-0.95, 0.0, 0.95})
            for (double dy : {-0.95, 0.0, 0.95})
                EXPECT_TRUE(at_rest.contains(r.cx + dx * r.half_width, r.cy + dy * r.half_height)) << r.piece;
        const RoomRect body = attic::piece_art(r.piece).body;
        EXPECT_DOUBLE_EQ(body.cx(), r.cx) << r.piece;
        EXPECT_DOUBLE_EQ(body.width(), 2 * r.half_width) << r.piece;
        EXPECT_DOUBLE_EQ(body.height(), 2 * r.half_height) << r.piece;
        // The game centres the lifted picture on the rectangle's centre, so it must cover it.
        const Canvas lifted = attic::lifted_box_picture(r.piece);
        EXPECT_GE(lifted.width(), 2 * r.half_width) << r.piece;
        EXPECT_GE(lifted.height(), 2 * r.half_height + 2 * attic::flap_height(r.piece)) << r.piece;
    }
}

TEST(AtticPieces, NoPieceClosedOrOpenTakesATouchMeantForAPaintedThing) {
    for (int n = 1; n <= attic::kPieceCount; ++n)
        for (const char* animation : {rest_of(n), n == layout::clock_piece ? "idle" : "open_idle"}) {
            const Outlines outlines(n, animation);
            EXPECT_FALSE(outlines.empty()) << n;
            for (const layout::ItemRect& r : layout::bbox_arr) {
                const RoomRect room = attic::painted_rect(r);
                for (double y = room.top; y <= room.bottom; y += 2)
                    for (double x = room.left; x <= room.right; x += 2)
                        ASSERT_FALSE(outlines.contains(x, y))
                            << "piece " << n << " " << animation << " over item " << r.item << " at " << x << "," << y;
            }
        }
}

TEST(AtticPieces, TheClockIsTouchedAllOverItsTriangle) {
    const Outlines clock(layout::clock_piece, "idle");
    const auto& [a, b, c] = layout::clock_triangle;
    for (double u = 0.02; u < 1; u += 0.12)
        for (double v = 0.02; u + v < 1; v += 0.12)
            EXPECT_TRUE(
                clock.contains(a.x + u * (b.x - a.x) + v * (c.x - a.x), a.y + u * (b.y - a.y) + v * (c.y - a.y)));
}

TEST(AtticPieces, EveryItemLiesInsideItsPieceAndHasItsSlots) {
    for (const layout::ItemSlots& s : layout::item_slots) {
        const RoomRect item = attic::piece_art(s.piece).item, body = attic::piece_art(s.piece).body;
        EXPECT_GT(item.width(), 0) << s.piece;
        EXPECT_GE(item.left, body.left) << s.piece;
        EXPECT_LE(item.right, body.right) << s.piece;
        // Drawers show their item on the tray above their front.
        if (layout::piece(s.piece).kind != layout::Kind::drawer) {
            EXPECT_GE(item.top, body.top) << s.piece;
            EXPECT_LE(item.bottom, body.bottom) << s.piece;
        }
        const auto data = loaded(attic::attic_piece(s.piece));
        for (const char* slot : s.slots) EXPECT_GE(data->find_slot(slot), 0) << s.piece << " " << slot;
        const Canvas picture = attic::item_picture(s.piece);
        EXPECT_EQ(picture.width(), int(std::ceil(item.width()))) << s.piece;
    }
}

TEST(AtticHamster, ItStandsWhereTheGameTakesItemsAndRefusesBoxes) {
    const auto data = loaded(attic::explorer_hamster());
    eng::skel::Skeleton pose(data);
    pose.set_to_setup_pose();
    pose.update_world_transform();
    const eng::skel::Bounds b = pose.world_bounds();
    // Its middle is inside both zones around the hamster's place (the room's centre).
    const double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
    EXPECT_GT(cx, -50);
    EXPECT_LT(cx, 50);
    EXPECT_GT(cy, -20);
    EXPECT_LT(cy, layout::delivery_bottom);
    // Its feet stand on the floor.
    EXPECT_GT(art::kRoomCentreY + b.bottom, attic::kFloorY);
    eng::skel::AnimationState tracks(data);
    ASSERT_TRUE(tracks.set_animation(0, "action_6", false));
    EXPECT_GT(tracks.frame_count(0), layout::inkwell_voice_frame);
}

// The camera's line starts with its action, the inkwell's at its frame.
TEST(AtticLines, EachLineMayLastWhatItsActionLeavesIt) {
    line_window_check::expect_line_leaves("item_2", attic::kActionSeconds[1]);
    line_window_check::expect_line_leaves("item_6", attic::kActionSeconds[6] - layout::inkwell_voice_frame / 30.0);
}

}  // namespace
