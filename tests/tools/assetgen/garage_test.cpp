// The garage's art against the garage's table: the hint hand taps the piece
// that holds its item; pieces take touches apart from each other and from the
// two items painted on the wall; the hamster at rest hides no piece behind it;
// and, read back by the game's loader, each piece's outline is where its
// pictures are.
#include <gtest/gtest.h>

#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/loader.h"
#include "engine/skeleton/skeleton.h"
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

TEST(GarageArt, EachPieceIsTouchedWhereItIsDrawn) {
    for (int piece = 1; piece < garage::kPieceCount; ++piece) {
        const spine::Skeleton s = art::garage_piece(piece);
        eng::skel::Skeleton pose(loaded(s));
        pose.set_to_setup_pose();
        pose.update_world_transform();
        std::vector<eng::skel::HitPolygon> outlines;
        pose.bounding_boxes(outlines);
        ASSERT_EQ(outlines.size(), 1u) << piece;
        const RoomRect& r = rect_of(piece);
        const double oy = garage::origin_y(piece);
        for (std::size_t i = 0; i + 1 < outlines[0].points.size(); i += 2) {
            const double x = art::kRoomCentreX + outlines[0].points[i], y = oy + outlines[0].points[i + 1];
            EXPECT_TRUE(std::abs(x - r.left) < 1e-3 || std::abs(x - r.right) < 1e-3) << piece;
            EXPECT_TRUE(std::abs(y - r.top) < 1e-3 || std::abs(y - r.bottom) < 1e-3) << piece;
        }
        const RoomRect drawn = drawn_area(s, oy);
        EXPECT_TRUE(overlap(drawn, r)) << piece;
        EXPECT_NEAR(drawn.cx(), r.cx(), r.width() * 0.25) << piece;
    }
}

}  // namespace
