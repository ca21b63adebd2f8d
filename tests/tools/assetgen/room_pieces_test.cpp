// A room cut into piece skeletons: read back by the game's own loader, a
// piece's picture lies where the room's picture has it and its outline takes
// touches there, moving with its bone; laid over each other, the pieces draw
// the room's picture.
#include "tools/assetgen/art/room_pieces.h"

#include <gtest/gtest.h>

#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/loader.h"
#include "engine/skeleton/skeleton.h"
#include "tools/assetgen/paint/style.h"

namespace {

using namespace assetgen;
using art::RoomRect;

// A door (100 to 160 across, 200 to 300 down) hinged at its left edge, which swings open.
art::RoomPiece door_piece() {
    art::RoomPiece piece;
    piece.bone("door", "root", 100, 250);
    const RoomRect door{100, 200, 160, 300};
    piece.picture("door", "door", door, [door](cairo_t* cr) {
        cairo_rectangle(cr, door.left, door.top, door.width(), door.height());
        set_colour(cr, palette::coral);
        cairo_fill(cr);
    });
    piece.outline("hit", "door", door);
    piece.skeleton().animation("open").bones["door"].scale = {{0, 0.5, 1}, {1, 0.5, 1}};
    return piece;
}

std::shared_ptr<const eng::skel::SkeletonData> loaded(const spine::Skeleton& s) {
    const OutFiles files = s.write("piece.json");
    const eng::skel::LoadResult r = eng::skel::load_skeleton(files[0].bytes, files[1].bytes, "piece");
    EXPECT_TRUE(r) << r.error;
    return r.data;
}

TEST(RoomPieceArt, APiecesPictureAndOutlineLieWhereTheRoomHasThem) {
    art::RoomPiece piece = door_piece();
    auto data = loaded(piece.skeleton());
    ASSERT_TRUE(data);
    eng::skel::Skeleton pose(data);
    pose.set_to_setup_pose();
    pose.update_world_transform();
    // Game space: from the skeleton's origin, which the game puts at the room's centre.
    const eng::skel::Bounds b = pose.world_bounds();
    EXPECT_NEAR(b.left, 100 - art::kRoomCentreX, 1e-3);
    EXPECT_NEAR(b.right, 160 - art::kRoomCentreX, 1e-3);
    EXPECT_NEAR(b.top, 200 - art::kRoomCentreY, 1e-3);
    EXPECT_NEAR(b.bottom, 300 - art::kRoomCentreY, 1e-3);
    std::vector<eng::skel::HitPolygon> outlines;
    pose.bounding_boxes(outlines);
    ASSERT_EQ(outlines.size(), 1u);
    const std::vector<float> closed{-412, 12, -352, 12, -352, -88, -412, -88};
    for (std::size_t i = 0; i < closed.size(); ++i) EXPECT_NEAR(outlines[0].points[i], closed[i], 1e-3) << i;

    // Open, the door is half as wide from its hinge, and so is where it is touched.
    eng::skel::AnimationState tracks(data);
    tracks.set_animation(0, "open", true);
    tracks.apply(pose);
    pose.update_world_transform();
    pose.bounding_boxes(outlines);
    EXPECT_NEAR(outlines[0].points[2], -382, 1e-3);
}

TEST(RoomPieceArt, LaidOverEachOtherThePiecesDrawTheRoom) {
    art::RoomPiece wall;
    const RoomRect all{0, 0, 200, 400};
    wall.picture("wall", "root", all, [all](cairo_t* cr) {
        cairo_rectangle(cr, all.left, all.top, all.width(), all.height());
        set_colour(cr, palette::sky);
        cairo_fill(cr);
    });
    art::RoomPiece door = door_piece();
    const Canvas room = art::compose_room({{&door.skeleton(), art::kRoomCentreX, art::kRoomCentreY, -10, "", 0},
                                           {&wall.skeleton(), art::kRoomCentreX, art::kRoomCentreY, -9, "", 0}},
                                          all);
    cairo_surface_flush(room.surface());
    const unsigned char* px = cairo_image_surface_get_data(room.surface());
    const int stride = cairo_image_surface_get_stride(room.surface());
    auto red_at = [&](int x, int y) { return px[y * stride + x * 4 + 2]; };  // BGRA
    EXPECT_EQ(red_at(130, 250), 0xef);                                       // the door, in front of the wall
    EXPECT_EQ(red_at(50, 250), 0x8f);                                        // the wall
}

}  // namespace
