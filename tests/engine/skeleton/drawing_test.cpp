// What the draw list shows of deform keys, linked meshes, clipping, image
// sequences and two-colour tint (deform.json, clip.json, sequence.json,
// timelines.json), and the bone and slot timelines of timelines.json.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/skeleton/animation_state.h"
#include "tests/engine/skeleton/fixture.h"

namespace eng::skel {
namespace {

constexpr float page = 256;

struct Posed {
    Skeleton skeleton;
    AnimationState state;
    DrawList list;

    explicit Posed(const std::shared_ptr<const SkeletonData>& data) : skeleton(data), state(data) {}
    Posed(const std::shared_ptr<const SkeletonData>& data, const char* animation, int steps = 0) : Posed(data) {
        EXPECT_TRUE(state.set_animation(0, animation, false));
        step(steps);
    }
    void step(int steps) {
        state.advance_steps(steps);
        state.apply(skeleton);
        skeleton.update_world_transform();
        skeleton.draw_list(list);
    }
    const DrawBatch& batch() const { return list.batches[0]; }
    // x, y of vertex i of the first batch.
    std::pair<float, float> at(size_t i) const { return {batch().vertices[i * 8], batch().vertices[i * 8 + 1]}; }
};

void expect_at(const Posed& p, size_t vertex, float x, float y) {
    ASSERT_GT(p.batch().vertices.size(), vertex * 8 + 1);
    EXPECT_NEAR(p.at(vertex).first, x, 1e-3f) << "vertex " << vertex;
    EXPECT_NEAR(p.at(vertex).second, y, 1e-3f) << "vertex " << vertex;
}

TEST(Deform, KeysBlendAtHalfTime) {
    const auto data = test::feature_data("deform.json");
    EXPECT_FLOAT_EQ(data->animations[data->find_animation("bend")].duration, 1);  // deform keys count
    Posed p(data, "bend", 15);
    // The plain triangle (0, 0), (100, 0), (0, 100) with half its offsets
    // (x + 10 on the second vertex, y + 20 on the third); game space is y down.
    expect_at(p, 0, 0, 0);
    expect_at(p, 1, 105, 0);
    expect_at(p, 2, 0, -110);
    // The weighted one sits on the arm at (50, 0); its offsets move influences.
    expect_at(p, 3, 52, 0);
    expect_at(p, 4, 60, 0);
    expect_at(p, 5, 50, -14);
}

TEST(Deform, TheOlderFormOfKeys) {
    const auto data = test::feature_data("deform.json");
    EXPECT_FLOAT_EQ(data->animations[data->find_animation("older_form")].duration, 2);
    Posed p(data, "older_form", 30);
    expect_at(p, 1, 105, 0);
    expect_at(p, 2, 0, -110);
}

TEST(Deform, LinkedMeshesFollowTheirParentsKeysUnlessToldNot) {
    const auto data = test::feature_data("deform.json");
    Posed linked(data);
    ASSERT_TRUE(linked.skeleton.set_skin("other"));
    ASSERT_TRUE(linked.state.set_animation(0, "bend", false));
    linked.step(15);
    expect_at(linked, 1, 105, 0);
    // Its own picture: uv (0, 1) of the cap region at (100, 0), 40 x 20.
    EXPECT_NEAR(linked.batch().vertices[2], 100 / page, 1e-5f);
    EXPECT_NEAR(linked.batch().vertices[3], 20 / page, 1e-5f);

    Posed frozen(data);
    ASSERT_TRUE(frozen.skeleton.set_skin("frozen"));
    ASSERT_TRUE(frozen.state.set_animation(0, "bend", false));
    frozen.step(15);
    expect_at(frozen, 1, 100, 0);
}

float triangle_area(const std::vector<float>& v, const std::vector<int>& indices, size_t from, size_t to) {
    float area = 0;
    for (size_t i = from; i + 2 < to; i += 3) {
        const float* a = &v[static_cast<size_t>(indices[i]) * 8];
        const float* b = &v[static_cast<size_t>(indices[i + 1]) * 8];
        const float* c = &v[static_cast<size_t>(indices[i + 2]) * 8];
        area += std::fabs((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])) / 2;
    }
    return area;
}

TEST(Clipping, AnLShapedMaskCutsTheSlotsUpToItsEnd) {
    Posed p(test::feature_data("clip.json"));
    p.step(0);
    ASSERT_EQ(p.list.count, 1u);
    const DrawBatch& b = p.batch();
    // The last six indices are the unclipped quad of the slot after the end slot.
    const size_t clipped = b.indices.size() - 6;
    // The L (100 x 50 plus 50 x 50) lies wholly on the 200 x 200 square.
    EXPECT_NEAR(triangle_area(b.vertices, b.indices, 0, clipped), 7500, 1e-2f);
    EXPECT_NEAR(triangle_area(b.vertices, b.indices, clipped, b.indices.size()), 40000, 1e-2f);
    bool inner_corner = false;
    for (size_t i = 0; i < clipped; ++i) {
        const float* v = &b.vertices[static_cast<size_t>(b.indices[i]) * 8];
        const float x = v[0], y_up = -v[1];
        EXPECT_TRUE(x >= -1e-3f && y_up >= -1e-3f && (x <= 50 + 1e-3f || y_up <= 50 + 1e-3f) && x <= 100 + 1e-3f &&
                    y_up <= 100 + 1e-3f)
            << x << ", " << y_up;
        // The square's uvs run over the square region (100 x 100 at the page's corner).
        EXPECT_NEAR(v[2], (x + 100) / 200 * 100 / page, 1e-5f);
        EXPECT_NEAR(v[3], (100 - y_up) / 200 * 100 / page, 1e-5f);
        inner_corner = inner_corner || (std::fabs(x - 50) < 1e-3f && std::fabs(y_up - 50) < 1e-3f);
    }
    EXPECT_TRUE(inner_corner);
}

TEST(Clipping, WithoutTheMaskNothingIsCut) {
    Posed p(test::feature_data("clip.json"));
    ASSERT_TRUE(p.skeleton.clear_slot_attachment("mask"));
    p.step(0);
    EXPECT_NEAR(triangle_area(p.batch().vertices, p.batch().indices, 0, p.batch().indices.size()), 80000, 1e-2f);
}

// u of the first corner of the fire slot's picture: frame k is flame0(k+1), 10 wide at x = 10 k.
float fire_u(const Posed& p) { return p.batch().vertices[2]; }

TEST(Sequences, FramesAdvanceByModeAndDelay) {
    struct Case {
        const char* mode;
        int steps;
        int frame;
    };
    // A frame a tenth of a second (three steps) long: 7 steps are 2 frames on, 13 are 4.
    const Case cases[] = {
        {"loop", 7, 2},
        {"loop", 13, 0},
        {"once", 13, 3},
        {"pingpong", 13, 2},
        {"pingpong", 19, 0},
        {"onceReverse", 7, 1},
        {"onceReverse", 13, 0},
        {"loopReverse", 13, 3},
        {"pingpongReverse", 7, 1},
        {"pingpongReverse", 13, 1},
        {"hold", 13, 0},
    };
    for (const Case& c : cases) {
        const std::string json = test::replaced(test::fixture_text("sequence.json"), "\"mode\": \"loop\"",
                                                std::string("\"mode\": \"") + c.mode + "\"");
        LoadResult loaded = test::load_feature(json);
        ASSERT_TRUE(loaded) << loaded.error;
        Posed p(loaded.data, "burn", c.steps);
        EXPECT_NEAR(fire_u(p), static_cast<float>(c.frame) * 10 / page, 1e-6f) << c.mode << " after " << c.steps;
    }
}

TEST(Sequences, HugeIndicesAndTinyDelaysStayOnTheFrames) {
    struct Case {
        const char* key;
        int frame;
    };
    // Seven steps into the key; four frames.
    const Case cases[] = {
        {R"({"mode": "onceReverse", "index": -2147483647, "delay": 0.1})", 3},
        {R"({"mode": "pingpongReverse", "index": 2147483647, "delay": 0.1})", 0},
        {R"({"mode": "once", "index": 2147483647, "delay": 0.1})", 3},
        {R"({"mode": "loop", "delay": 1e-30})", 0},
    };
    for (const Case& c : cases) {
        LoadResult loaded = test::load_feature(
            test::replaced(test::fixture_text("sequence.json"), R"({"mode": "loop", "delay": 0.1})", c.key));
        ASSERT_TRUE(loaded) << loaded.error;
        Posed p(loaded.data, "burn", 7);
        EXPECT_NEAR(fire_u(p), static_cast<float>(c.frame) * 10 / page, 1e-6f) << c.key;
    }
}

TEST(Sequences, ASkeletonOfNumbersAtTheEndsOfTheirRangePosesAndDraws) {
    LoadResult loaded = test::load_feature(test::fixture_text("huge.json"));
    ASSERT_TRUE(loaded) << loaded.error;
    for (const int steps : {0, 7, 40, 70}) {
        Posed p(loaded.data, "burn", steps);
        EXPECT_GE(fire_u(p), 0.0f) << steps;
        EXPECT_LE(fire_u(p), 1.0f) << steps;
    }
}

TEST(Sequences, TheSetupFrameAndRegionsPackedWithIndices) {
    Posed p(test::feature_data("sequence.json"));
    p.step(0);
    EXPECT_NEAR(fire_u(p), 10 / page, 1e-6f);  // setup frame 1
    // "spark" 1 and 2 are one name with the "index:" of the atlas.
    EXPECT_NEAR(p.batch().vertices[4 * 8 + 2], 40 / page, 1e-6f);
}

TEST(TwoColour, LightAndDarkColoursAreKeyed) {
    Posed p(test::feature_data("timelines.json"), "all", 15);
    ASSERT_EQ(p.list.count, 1u);
    const DrawBatch& b = p.batch();
    EXPECT_TRUE(b.two_colour);
    ASSERT_EQ(b.darks.size(), 8u * 3u);
    // glow: light white to black at alpha 0x80, dark black to red.
    EXPECT_NEAR(b.vertices[4], 0.5f, 1e-4f);
    EXPECT_NEAR(b.vertices[7], (1 + 128 / 255.0f) / 2, 1e-4f);
    EXPECT_NEAR(b.darks[0], 0.5f, 1e-4f);
    EXPECT_NEAR(b.darks[1], 0, 1e-4f);
    // shade: rgb2 from white to black, dark 102030 to 3020f0; alpha keyed 0.5 to 1.
    EXPECT_NEAR(b.vertices[4 * 8 + 4], 0.5f, 1e-4f);
    EXPECT_NEAR(b.vertices[4 * 8 + 7], 0.75f, 1e-4f);
    EXPECT_NEAR(b.darks[4 * 3], 0x20 / 255.0f, 1e-4f);
    EXPECT_NEAR(b.darks[4 * 3 + 1], 0x20 / 255.0f, 1e-4f);
    EXPECT_NEAR(b.darks[4 * 3 + 2], 0x90 / 255.0f, 1e-4f);
}

TEST(TwoColour, SetupDarkColourOfTheSlot) {
    Posed p(test::feature_data("timelines.json"));
    p.step(0);
    EXPECT_NEAR(p.batch().darks[4 * 3], 0x10 / 255.0f, 1e-4f);
    EXPECT_NEAR(p.batch().darks[4 * 3 + 2], 0x30 / 255.0f, 1e-4f);
    EXPECT_NEAR(p.batch().vertices[4 * 8 + 7], 128 / 255.0f, 1e-4f);
}

TEST(Timelines, SeparateAxesOfBoneTimelines) {
    Posed p(test::feature_data("timelines.json"), "all", 15);
    const BoneLocal arm = *p.skeleton.bone_local("arm");
    EXPECT_NEAR(arm.x, 15, 1e-4f);
    EXPECT_NEAR(arm.y, 10, 1e-4f);
    EXPECT_NEAR(arm.scale_x, 4, 1e-4f);  // setup 2 times 2
    EXPECT_NEAR(arm.scale_y, 0.5f, 1e-4f);
    EXPECT_NEAR(arm.shear_x, 10, 1e-4f);
    EXPECT_NEAR(arm.shear_y, -10, 1e-4f);
}

}  // namespace
}  // namespace eng::skel
