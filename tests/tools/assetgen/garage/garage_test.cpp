// The garage's art against the garage's table: the hint hand taps the piece
// that holds its item; pieces take touches apart from each other and from the
// two items painted on the wall; the hamster at rest hides no piece behind it;
// and, read back by the game's loader, each piece's outlines are round its
// pictures, shut and open.
#include <gtest/gtest.h>

#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/loader.h"
#include "engine/skeleton/skeleton.h"
#include "tests/tools/assetgen/line_window_check.h"
#include "tools/assetgen/rooms/garage/garage.h"
#include "tools/assetgen/rooms/garage/garage_art.h"

namespace {

using namespace assetgen;
using assetgen::art::RoomRect;
namespace layout = game::garage;

const RoomRect& rect_of(int piece) { return garage::kLooks[std::size_t(piece)].rect; }

bool overlap(const RoomRect& a, const RoomRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(GarageArt, TheHintHandTapsThePieceThatHoldsItsItem) {
    for (int item = 0; item < layout::item_count; ++item) {
        const auto [x, y] = garage::hint_point(item);
        const int piece = layout::piece_of_item(item);
        if (piece >= 0) {
            EXPECT_TRUE(rect_of(piece).contains(x, y)) << "item " << item << " piece " << piece;
            continue;
        }
        bool painted = false;
        for (const auto& r : layout::bbox_arr)
            painted |= r.item == item && RoomRect{r.left, r.top, r.right, r.bottom}.contains(x, y);
        EXPECT_TRUE(painted) << "item " << item;
    }
}

TEST(GarageArt, PiecesTakeTouchesApartFromEachOtherAndFromThePaintedItems) {
    for (int a = 1; a < garage::kPieceCount; ++a) {
        for (int b = a + 1; b < garage::kPieceCount; ++b)
            EXPECT_FALSE(overlap(rect_of(a), rect_of(b))) << a << " and " << b;
        for (const auto& r : layout::bbox_arr)
            EXPECT_FALSE(overlap(rect_of(a), {r.left, r.top, r.right, r.bottom})) << a << " and item " << r.item;
    }
}

std::shared_ptr<const eng::skel::SkeletonData> loaded(const spine::Skeleton& s) {
    const OutFiles files = s.write("x.json");
    const eng::skel::LoadResult r = eng::skel::load_skeleton(files[0].bytes, files[1].bytes, "x");
    EXPECT_TRUE(r) << r.error;
    return r.data;
}

// The setup pose's drawn area, in the room (the skeleton's origin at `origin_y` below the top).
RoomRect drawn_area(const spine::Skeleton& s, double origin_y) {
    eng::skel::Skeleton pose(loaded(s));
    pose.set_to_setup_pose();
    pose.update_world_transform();
    const eng::skel::Bounds b = pose.world_bounds();
    return {art::kRoomCentreX + b.left, origin_y + b.top, art::kRoomCentreX + b.right, origin_y + b.bottom};
}

// The drawn area of a piece at the end of one of its animations.
RoomRect drawn_after(const spine::Skeleton& s, const char* animation, double origin_y) {
    const auto data = loaded(s);
    eng::skel::Skeleton pose(data);
    eng::skel::AnimationState tracks(data);
    EXPECT_TRUE(tracks.set_animation(0, animation, false)) << animation;
    tracks.set_frame(0, tracks.frame_count(0));
    tracks.apply(pose);
    pose.update_world_transform();
    const eng::skel::Bounds b = pose.world_bounds();
    return {art::kRoomCentreX + b.left, origin_y + b.top, art::kRoomCentreX + b.right, origin_y + b.bottom};
}

// An open drawer has come out towards the child, its front lower and a
// little larger, not squashed flat: what it covers reaches well below its
// rectangle and is no shorter than the closed drawer.
TEST(GarageArt, DrawersSlideOutWithTheirFrontsWhole) {
    for (int piece = 1; piece < garage::kPieceCount; ++piece) {
        if (garage::kLooks[std::size_t(piece)].look != garage::Look::drawer) continue;
        const spine::Skeleton s = art::garage_piece(piece);
        const double oy = garage::origin_y(piece);
        const RoomRect shut = drawn_after(s, "close_idle", oy), open = drawn_after(s, "open_idle", oy);
        const double h = rect_of(piece).height();
        EXPECT_GT(open.bottom, shut.bottom + 0.4 * h) << piece;
        EXPECT_GE(open.bottom - open.top, shut.bottom - shut.top) << piece;
    }
}

TEST(GarageArt, TheHamsterAtRestHidesNoPieceBehindIt) {
    RoomRect hamster = drawn_area(art::garage_hamster(), art::kRoomCentreY);
    // Its round body leaves the corners of its box free.
    hamster = {hamster.left + 8, hamster.top + 8, hamster.right - 8, hamster.bottom - 8};
    EXPECT_NEAR(hamster.cx(), 512, 4);
    EXPECT_NEAR(hamster.bottom + 8, garage::kHamsterFeetY, 12);
    for (int piece = 1; piece < garage::kPieceCount; ++piece) {
        if (layout::pieces[std::size_t(piece)].depth <= layout::hamster_depth) continue;
        EXPECT_FALSE(overlap(hamster, rect_of(piece))) << "piece " << piece;
    }
}

// Inside any of the outlines, by the even-odd rule.
bool inside(const std::vector<eng::skel::HitPolygon>& outlines, double px, double py) {
    for (const eng::skel::HitPolygon& o : outlines) {
        bool in = false;
        const std::size_t n = o.points.size() / 2;
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const double xi = o.points[2 * i], yi = o.points[2 * i + 1], xj = o.points[2 * j], yj = o.points[2 * j + 1];
            if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) in = !in;
        }
        if (in) return true;
    }
    return false;
}

// Shut and open, a piece takes touches where it is drawn, closely: every
// solid pixel of it lies inside its outlines, and most of what they cover is
// drawn (an outline is the round of a picture, not a box about it).
TEST(GarageArt, EachPieceIsTouchedWhereItIsDrawn) {
    for (int piece = 1; piece < garage::kPieceCount; ++piece) {
        const spine::Skeleton s = art::garage_piece(piece);
        const auto data = loaded(s);
        const bool furniture = garage::kLooks[std::size_t(piece)].look != garage::Look::loose &&
                               garage::kLooks[std::size_t(piece)].look != garage::Look::sack;
        for (const char* animation : {furniture ? "close_idle" : "idle", furniture ? "open_idle" : "idle"}) {
            SCOPED_TRACE(std::to_string(piece) + " " + animation);
            eng::skel::Skeleton pose(data);
            eng::skel::AnimationState tracks(data);
            ASSERT_TRUE(tracks.set_animation(0, animation, false));
            tracks.apply(pose);
            pose.update_world_transform();
            std::vector<eng::skel::HitPolygon> outlines;
            pose.bounding_boxes(outlines);
            ASSERT_FALSE(outlines.empty());
            const double oy = garage::origin_y(piece);
            const Canvas drawn = s.render_pose(1024, 575, art::kRoomCentreX, oy, {{animation, 0}});
            cairo_surface_flush(drawn.surface());
            const unsigned char* px = cairo_image_surface_get_data(drawn.surface());
            const int stride = cairo_image_surface_get_stride(drawn.surface());
            long solid_outside = 0, covered = 0, covered_drawn = 0;
            for (int y = 0; y < 575; ++y)
                for (int x = 0; x < 1024; ++x) {
                    const unsigned alpha = reinterpret_cast<const std::uint32_t*>(px + y * stride)[x] >> 24;
                    const bool in = inside(outlines, x + 0.5 - art::kRoomCentreX, y + 0.5 - oy);
                    if (alpha >= 192 && !in) ++solid_outside;
                    if (in) {
                        ++covered;
                        if (alpha > 0) ++covered_drawn;
                    }
                }
            EXPECT_EQ(solid_outside, 0);
            EXPECT_GT(double(covered_drawn) / double(covered), 0.7);
        }
    }
}

// An item's line starts at its frame.
TEST(GarageLines, EachLineMayLastWhatItsActionLeavesIt) {
    const layout::Item& bat = layout::items[0];
    line_window_check::expect_line_leaves(bat.voice, garage::kActionSeconds[0] - bat.voice_frame / 30.0);
}

}  // namespace
