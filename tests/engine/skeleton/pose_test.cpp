/*
 * Checks a skeleton's setup pose and what is read from it: bone world transforms, the draw list,
 * bounds, hit polygons and slot attachments. The tests build a Skeleton from the shared fixture or
 * from a few bones of inline JSON and read it straight after construction, so the constructor must
 * leave the world transforms computed. Bone transforms are compared with y up, whereas draw
 * vertices, bounds and polygons are in game space with y down: body sits at y 20, and its drawn
 * corners run from -4 to -36.
 */
#include <gtest/gtest.h>

#include "engine/skeleton/loader.h"
#include "engine/skeleton/skeleton.h"
#include "tests/engine/skeleton/fixture.h"

namespace eng::skel {
namespace {

// Expected world transform of a bone: (a, c) is its x axis and (b, d) its y axis, so a local point
// (px, py) lands at (a*px + b*py + x, c*px + d*py + y). A turn of 90 degrees is therefore {0, -1,
// 1, 0}.
struct World {
    float a, b, c, d, x, y;
};

void expect_world(const Skeleton& s, const char* bone, const World& w) {
    const BonePose& p = s.bone(s.find_bone(bone));
    const float got[] = {p.a, p.b, p.c, p.d, p.world_x, p.world_y};
    const float want[] = {w.a, w.b, w.c, w.d, w.x, w.y};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(got[i], want[i], 1e-4f) << bone << " component " << i;
}

TEST(Pose, SetupWorldTransforms) {
    Skeleton s(test::fixture_data());
    // root at (10, 0); body turned 90 degrees at (0, 20) from root; head 10 along
    // body's x axis, scaled 2; tip 5 along head's x axis, taking only the position.
    expect_world(s, "root", {1, 0, 0, 1, 10, 0});
    expect_world(s, "body", {0, -1, 1, 0, 10, 20});
    expect_world(s, "head", {0, -1, 2, 0, 10, 30});
    // Five along head's doubled x axis (0, 2) adds 10 to y, hence 40; the axes stay those of an
    // unturned bone.
    expect_world(s, "tip", {1, 0, 0, 1, 10, 40});
}

TEST(Pose, InheritModes) {
    const char* atlas = "p.png\nsize: 4, 4\n";
    const std::string json_head =
        R"({"bones": [{"name": "root", "rotation": 90, "scaleX": 2, "scaleY": 2},
                      {"name": "child", "parent": "root", "x": 1, "rotation": 0, "transform": ")";
    struct Case {
        const char* mode;
        World world;
    };
    // Root's axes are {0, -2, 2, 0}, so the child's x of 1 lands at (0, 2) in each mode; the mode
    // changes only a to d. noScale keeps the turn and loses the 2, noRotationOrReflection the
    // reverse.
    const Case cases[] = {
        {"normal", {0, -2, 2, 0, 0, 2}},
        {"onlyTranslation", {1, 0, 0, 1, 0, 2}},
        {"noRotationOrReflection", {2, 0, 0, 2, 0, 2}},
        {"noScale", {0, -1, 1, 0, 0, 2}},
        {"noScaleOrReflection", {0, -1, 1, 0, 0, 2}},
    };
    for (const Case& c : cases) {
        const LoadResult result = load_skeleton(json_head + c.mode + "\"}]}", atlas, c.mode);
        ASSERT_TRUE(result) << result.error;
        Skeleton s(result.data);
        expect_world(s, "child", c.world);
    }
}

// Root is turned so that an ignored key would show: a child inheriting normally would read {0, -1,
// 1, 0}, not the identity.
TEST(Pose, InheritKeyOfNewerFiles) {
    const LoadResult result = load_skeleton(
        R"({"bones": [{"name": "root", "rotation": 90}, {"name": "child", "parent": "root", "inherit": "onlyTranslation"}]})",
        "p.png\nsize: 4, 4\n", "inherit");
    ASSERT_TRUE(result) << result.error;
    expect_world(Skeleton(result.data), "child", {1, 0, 0, 1, 0, 0});
}

TEST(Pose, ReflectedParentKeepsItsReflectionOnlyForNoScale) {
    const char* atlas = "p.png\nsize: 4, 4\n";
    const std::string head = R"({"bones": [{"name": "root", "scaleX": -3},
                                 {"name": "child", "parent": "root", "transform": ")";
    Skeleton no_scale(load_skeleton(head + "noScale\"}]}", atlas, "a").data);
    Skeleton no_reflection(load_skeleton(head + "noScaleOrReflection\"}]}", atlas, "b").data);
    expect_world(no_scale, "child", {-1, 0, 0, 1, 0, 0});        // mirrored like its parent
    expect_world(no_reflection, "child", {-1, 0, 0, -1, 0, 0});  // turned half round instead
}

TEST(Pose, DrawListInDrawOrderWithGameSpaceVertices) {
    Skeleton s(test::fixture_data());
    DrawList list;
    s.draw_list(list);
    // body and head share page and blend; the additive mesh needs its own batch.
    ASSERT_EQ(list.count, 2u);
    const DrawBatch& first = list.batches[0];
    EXPECT_EQ(first.blend, BlendMode::normal);
    // Eight vertices, four for each region, of eight floats: x, y, u, v, then the colour with
    // alpha last.
    ASSERT_EQ(first.vertices.size(), 8u * 8u);
    // body's corners bottom-left, top-left, top-right, bottom-right: x, y (down), u, v.
    const float body[4][4] = {{18, -4, 0, 0.5f}, {2, -4, 0, 0}, {2, -36, 0.5f, 0}, {18, -36, 0.5f, 0.5f}};
    for (int v = 0; v < 4; ++v) {
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(first.vertices[v * 8 + k], body[v][k], 1e-4f) << v << "," << k;
        EXPECT_FLOAT_EQ(first.vertices[v * 8 + 7], 1.0f);
    }
    EXPECT_FLOAT_EQ(first.vertices[4 * 8 + 4], 1.0f);  // head: slot colour red ...
    EXPECT_FLOAT_EQ(first.vertices[4 * 8 + 5], 0.0f);
    EXPECT_FLOAT_EQ(first.vertices[4 * 8 + 7], 128.0f / 255.0f);  // ... half transparent
    // Two triangles per region; head's indices are body's plus the 4 vertices already in the
    // batch.
    EXPECT_EQ(first.indices, (std::vector<int>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));

    // Its vertex 1 is blended from two bones: root carries local (10, 0) to (20, 0), the turned
    // body carries it to (10, 30), and half of each gives (15, 15), drawn at y -15.
    const DrawBatch& mesh = list.batches[1];
    EXPECT_EQ(mesh.blend, BlendMode::additive);
    ASSERT_EQ(mesh.vertices.size(), 3u * 8u);
    // Weighted: half on root at (10, 0) plus half on body at (10, 0) -> (15, 15), y down.
    EXPECT_NEAR(mesh.vertices[8], 15, 1e-4f);
    EXPECT_NEAR(mesh.vertices[9], -15, 1e-4f);
    EXPECT_NEAR(mesh.vertices[16], 10, 1e-4f);
    EXPECT_NEAR(mesh.vertices[17], -40, 1e-4f);
    EXPECT_FLOAT_EQ(mesh.vertices[18], 0.5f);
    // Indices count within their own batch, so they start at 0 again.
    EXPECT_EQ(mesh.indices, (std::vector<int>{0, 1, 2}));
}

TEST(Pose, DrawListReusesItsStorage) {
    Skeleton s(test::fixture_data());
    DrawList list;
    s.draw_list(list);
    // Reallocated buffers would normally show as changed addresses; a count still at 2 shows that
    // the second call starts over instead of appending.
    const float* vertices = list.batches[0].vertices.data();
    const int* indices = list.batches[1].indices.data();
    s.draw_list(list);
    EXPECT_EQ(list.count, 2u);
    EXPECT_EQ(list.batches[0].vertices.data(), vertices);
    EXPECT_EQ(list.batches[1].indices.data(), indices);
}

TEST(Pose, WorldBoundsCoverVisibleAttachmentsOnly) {
    Skeleton s(test::fixture_data());
    ASSERT_TRUE(s.clear_slot_attachment("head_slot"));
    ASSERT_TRUE(s.clear_slot_attachment("mesh_slot"));
    // The hit polygon reaches x 20 and y 0, so counting it would push right to 20 and bottom to 0.
    Bounds b = s.world_bounds();  // body alone; the bounding box does not count
    ASSERT_FALSE(b.empty);
    EXPECT_NEAR(b.left, 2, 1e-4f);
    EXPECT_NEAR(b.right, 18, 1e-4f);
    EXPECT_NEAR(b.top, -36, 1e-4f);
    EXPECT_NEAR(b.bottom, -4, 1e-4f);

    // Zero alpha hides the last attachment left, and bounds around nothing are reported as empty,
    // not as a zero-sized box.
    ASSERT_TRUE(s.set_slot_color("body_slot", {1, 1, 1, 0}));
    EXPECT_TRUE(s.world_bounds().empty);
}

TEST(Pose, BoundingBoxPolygonInGameSpace) {
    Skeleton s(test::fixture_data());
    std::vector<HitPolygon> polygons;
    s.bounding_boxes(polygons);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].attachment, "hitbox");
    EXPECT_EQ(polygons[0].slot, s.find_slot("hit"));
    const std::vector<float> want = {10, 0, 20, 0, 20, -10, 10, -10};
    ASSERT_EQ(polygons[0].points.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(polygons[0].points[i], want[i], 1e-4f) << i;

    s.clear_slot_attachment("hit");
    // The vector still holds the earlier polygon here, so the call has to empty it before filling.
    s.bounding_boxes(polygons);
    EXPECT_TRUE(polygons.empty());
}

TEST(Pose, SlotAttachmentReadSetAndClear) {
    Skeleton s(test::fixture_data());
    EXPECT_EQ(s.slot_attachment("body_slot"), "body");
    EXPECT_TRUE(s.set_slot_attachment("body_slot", "body_alt"));
    EXPECT_EQ(s.slot_attachment("body_slot"), "body_alt");
    EXPECT_FALSE(s.set_slot_attachment("body_slot", "head"));  // belongs to another slot
    EXPECT_FALSE(s.set_slot_attachment("no_slot", "body"));
    // Both refused calls leave the slot as it was.
    EXPECT_EQ(s.slot_attachment("body_slot"), "body_alt");
    EXPECT_TRUE(s.clear_slot_attachment("body_slot"));
    EXPECT_EQ(s.slot_attachment("body_slot"), "");
    EXPECT_FALSE(s.clear_slot_attachment("no_slot"));
    s.set_to_setup_pose();
    EXPECT_EQ(s.slot_attachment("body_slot"), "body");
}

TEST(Pose, SmallerRegionAttachmentIsDrawnSmaller) {
    Skeleton s(test::fixture_data());
    s.set_slot_attachment("body_slot", "body_alt");
    s.clear_slot_attachment("head_slot");
    s.clear_slot_attachment("mesh_slot");
    const Bounds b = s.world_bounds();
    // The turn swaps the sides: the region's height runs along x and its 16 of length along y.
    // With y down, bottom is the larger number.
    EXPECT_NEAR(b.right - b.left, 8, 1e-4f);  // 8 high along the turned body bone
    EXPECT_NEAR(b.bottom - b.top, 16, 1e-4f);
}

}  // namespace
}  // namespace eng::skel
