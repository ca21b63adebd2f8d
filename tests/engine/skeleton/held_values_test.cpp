// Timelines whose keys never change their value are held: written every
// frame without looking for keys, to the same pose as when they were played.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/skeleton/animation_state.h"
#include "tests/engine/skeleton/fixture.h"

namespace eng::skel {
namespace {

// a: one key of rotation, and a scale whose bezier stays at its keys' value;
// b: one translate key, with x also keyed by a moving translatex; c: equal
// keys whose curve bulges between them; slot s: one attachment key.
constexpr const char* kJson = R"({
  "bones": [{"name": "root"}, {"name": "a", "parent": "root", "rotation": 10, "scaleX": 2},
            {"name": "b", "parent": "root", "x": 1}, {"name": "c", "parent": "root"}],
  "slots": [{"name": "s", "bone": "root", "attachment": "body"}],
  "skins": [
    {"name": "default", "attachments": {"s": {"body": {"path": "square", "width": 10, "height": 10},
                                              "other": {"path": "square", "width": 20, "height": 20}}}},
    {"name": "alt", "attachments": {"s": {"other": {"path": "cap", "width": 40, "height": 20}}}}
  ],
  "animations": {"hold": {
    "bones": {
      "a": {"rotate": [{"value": 30}],
            "scale": [{"x": 1.5, "y": 1, "curve": [0.3, 1.5, 0.6, 1.5, 0.3, 1, 0.6, 1]}, {"time": 1, "x": 1.5, "y": 1}]},
      "b": {"translate": [{"x": 5, "y": 7}], "translatex": [{"value": 0}, {"time": 1, "value": 20}]},
      "c": {"rotate": [{"value": 0, "curve": [0.3, 20, 0.6, 20]}, {"time": 1, "value": 0}]}
    },
    "slots": {"s": {"attachment": [{"name": "other"}]}}
  }}
})";

struct Held : testing::Test {
    std::shared_ptr<const SkeletonData> data = [] {
        LoadResult loaded = test::load_feature(kJson);
        EXPECT_TRUE(loaded) << loaded.error;
        return loaded.data;
    }();
    const Animation& hold = data->animations[0];
    Skeleton skeleton{data};
    AnimationState state{data};

    void pose(double seconds) {
        state.set_animation(0, "hold", true);
        state.advance(seconds);
        state.apply(skeleton);
        skeleton.update_world_transform();
    }
};

TEST_F(Held, ConstantTimelinesAreHeldWithTheSetupPose) {
    ASSERT_EQ(hold.held.size(), 3u);
    EXPECT_EQ(hold.held[0].field, &BoneLocal::rotation);
    EXPECT_FLOAT_EQ(hold.held[0].value, 40);  // setup 10 + 30
    EXPECT_EQ(hold.held[1].field, &BoneLocal::scale_x);
    EXPECT_FLOAT_EQ(hold.held[1].value, 3);  // setup 2 x 1.5
    EXPECT_EQ(hold.held[2].field, &BoneLocal::scale_y);
    // b's translate shares x with a moving timeline; c's curve moves between equal keys.
    ASSERT_EQ(hold.curves.size(), 3u);
    EXPECT_EQ(hold.curves[0].property, Property::translate);
    EXPECT_EQ(hold.curves[1].property, Property::translate_x);
    EXPECT_EQ(hold.curves[2].property, Property::rotate);
    ASSERT_EQ(hold.held_attachments.size(), 1u);
    EXPECT_TRUE(hold.attachments.empty());
}

TEST_F(Held, HeldAndKeyedPoseAsPlayed) {
    pose(0.5);
    EXPECT_FLOAT_EQ(skeleton.bone_local("a")->rotation, 40);
    EXPECT_FLOAT_EQ(skeleton.bone_local("a")->scale_x, 3);
    EXPECT_NEAR(skeleton.bone_local("b")->x, 11, 1e-4f);  // translatex, keyed after translate, wins x
    EXPECT_FLOAT_EQ(skeleton.bone_local("b")->y, 7);
    EXPECT_GT(skeleton.bone_local("c")->rotation, 10);
    EXPECT_EQ(skeleton.slot_attachment("s"), "other");
}

TEST_F(Held, AHeldAttachmentComesFromTheSkinShown) {
    ASSERT_TRUE(skeleton.set_skin("alt"));
    pose(0.5);
    DrawList list;
    skeleton.draw_list(list);
    ASSERT_EQ(list.count, 1u);
    // alt's "other" is 40 wide, the default skin's 20.
    const auto& v = list.batches[0].vertices;
    float left = v[0], right = v[0];
    for (size_t i = 0; i < v.size(); i += 8) left = std::min(left, v[i]), right = std::max(right, v[i]);
    EXPECT_NEAR(right - left, 40, 1e-3f);
}

}  // namespace
}  // namespace eng::skel
