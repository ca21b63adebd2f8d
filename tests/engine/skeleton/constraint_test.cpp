// IK, transform and path constraints on the fixtures ik.json, transform.json
// and path.json; every expected pose is worked out by hand in the comments.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/skeleton/animation_state.h"
#include "tests/engine/skeleton/fixture.h"

namespace eng::skel {
namespace {

using test::expect_origin;
using test::expect_world;
using test::turned;

constexpr float r2 = 0.70710678f;  // cos 45 degrees

Skeleton posed(const std::shared_ptr<const SkeletonData>& data, const char* animation = nullptr, double seconds = 0) {
    Skeleton s(data);
    AnimationState state(data);
    if (animation) {
        EXPECT_TRUE(state.set_animation(0, animation, false));
        state.advance(seconds);
    }
    state.apply(s);
    s.update_world_transform();
    return s;
}

Skeleton posed_text(const std::string& json) {
    LoadResult result = test::load_feature(json);
    EXPECT_TRUE(result) << result.error;
    return posed(result ? result.data : fake_skeleton_data());
}

TEST(IkConstraint, TwoBonesReachTheTargetBendingEitherWay) {
    // Upper arm 100 long at the origin, forearm 100 long: the target (100, 100)
    // is sqrt(2) * 100 away, so by the law of cosines the elbow is a right angle.
    const std::string json = test::fixture_text("ik.json");
    Skeleton bent_up = posed_text(json);
    // Bending the positive way the forearm turns +90: the upper arm points at
    // (100, 0) and the forearm straight up to the target.
    expect_world(bent_up, "upper", turned(0, 1, 1, 0, 0));
    expect_world(bent_up, "lower", turned(90, 1, 1, 100, 0));
    expect_origin(bent_up, "hand", 100, 100);

    Skeleton bent_down =
        posed_text(test::replaced(json, "\"target\": \"target\"}", "\"target\": \"target\", \"bendPositive\": false}"));
    // The other way: the upper arm points up at (0, 100), the forearm turns -90 to the right.
    expect_world(bent_down, "upper", turned(90, 1, 1, 0, 0));
    expect_world(bent_down, "lower", turned(0, 1, 1, 0, 100));
    expect_origin(bent_down, "hand", 100, 100);
}

TEST(IkConstraint, TheTipReachesTheTargetUnderAStretchedParent) {
    // Upper arm squashed to half its height: the forearm's reach is an ellipse,
    // yet where the target is in reach the hand lands on it.
    Skeleton s = posed_text(test::replaced(test::fixture_text("ik.json"), "\"name\": \"upper\", \"parent\": \"root\",",
                                           "\"name\": \"upper\", \"parent\": \"root\", \"scaleY\": 0.5,"));
    expect_origin(s, "hand", 100, 100);
}

TEST(IkConstraint, MixAndBendAreKeyed) {
    const auto data = test::feature_data("ik.json");
    // Halfway the mix is 0.5 and the key at 0 bends positively: the forearm
    // turns halfway to +90 while the upper arm's solution (0) equals its pose.
    Skeleton half = posed(data, "relax", 0.5);
    expect_world(half, "upper", turned(0, 1, 1, 0, 0));
    expect_world(half, "lower", turned(45, 1, 1, 100, 0));
    expect_origin(half, "hand", 100 + 100 * r2, 100 * r2);
    // At the end the mix is 1 and the last key bends the other way.
    Skeleton end = posed(data, "relax", 1);
    expect_world(end, "lower", turned(0, 1, 1, 0, 100));
    expect_origin(end, "hand", 100, 100);
}

TEST(IkConstraint, SoftnessSlowsTheLastOfTheReach) {
    // Arm 200 long with softness 20: a target within 180 is reached; from there
    // the reach eases in, full only when the target is 20 beyond it.
    const std::string json = test::replaced(test::fixture_text("ik.json"), "\"target\": \"target\"}",
                                            "\"target\": \"target\", \"softness\": 20}");
    struct Case {
        float target, reach;
    };
    // At 190: p = (190 - 180) / 40 = 0.25, reach = 180 + 20 * (1 - 0.75^2) = 188.75.
    for (const Case c : {Case{150, 150}, Case{180, 180}, Case{190, 188.75f}, Case{220, 200}, Case{300, 200}}) {
        Skeleton s = posed_text(test::replaced(json, "\"x\": 100, \"y\": 100", "\"x\": " + std::to_string(c.target)));
        const BonePose& hand = s.bone(s.find_bone("hand"));
        EXPECT_NEAR(std::hypot(hand.world_x, hand.world_y), c.reach, 1e-3f) << c.target;
        EXPECT_NEAR(std::atan2(hand.world_y, hand.world_x), 0, 1e-4f) << c.target;
    }
}

TEST(IkConstraint, OneBoneTurnsAndCompressesOrStretches) {
    const auto data = test::feature_data("ik.json");
    // The pointer (100 long at (-50, 0)) aims at (-50, 50): turned 90 and, with
    // compress, scaled to the distance 50.
    Skeleton s(data);
    s.update_world_transform();
    expect_world(s, "pointer", turned(90, 0.5f, 1, -50, 0));
    // Aimed 200 away on the right it stretches to twice its length.
    ASSERT_TRUE(s.set_bone_local("aim", BoneLocal{150, 0, 0, 1, 1, 0, 0}));
    s.update_world_transform();
    expect_world(s, "pointer", turned(0, 2, 1, -50, 0));
    // Mix 0 leaves the bone as posed.
    ASSERT_TRUE(s.set_constraint_mix("look", 0));
    s.update_world_transform();
    expect_world(s, "pointer", turned(0, 1, 1, -50, 0));
}

// The target at (100, 0) turned 90 with scale x 2; the follower at (0, 50) unturned.
struct TransformCase {
    const char* fields;
    test::World follower;
};

TEST(TransformConstraint, EveryMixAtHalf) {
    const TransformCase cases[] = {
        // World, absolute: turned half of 90, moved half way to (100, 0), scale
        // x half way from 1 to 2; the axes keep their right angle.
        {"", turned(45, 1.5f, 1, 50, 25)},
        // World, added: half the target's rotation 90, half its position (100, 0),
        // scale x times 1 + (2 - 1) / 2.
        {", \"relative\": true", turned(45, 1.5f, 1, 50, 50)},
        // Local, absolute: the local values half way to the target's, which under
        // an unturned root gives the same as in the world.
        {", \"local\": true", turned(45, 1.5f, 1, 50, 25)},
        // Local, added.
        {", \"local\": true, \"relative\": true", turned(45, 1.5f, 1, 50, 50)},
    };
    const std::string json = test::fixture_text("transform.json");
    for (const TransformCase& c : cases) {
        SCOPED_TRACE(c.fields);
        Skeleton s =
            posed_text(test::replaced(json, "\"mixShearY\": 0.5}", std::string("\"mixShearY\": 0.5") + c.fields + "}"));
        expect_world(s, "follower", c.follower);
        // The follower's child moves with it, after the constraint.
        expect_origin(s, "tail", c.follower.x + 10 * c.follower.a, c.follower.y + 10 * c.follower.c);
    }
}

TEST(TransformConstraint, MixesAreKeyed) {
    // Keyed from 0 to 1: halfway every mix is 0.5 (mixY and mixScaleY follow x).
    Skeleton s = posed(test::feature_data("transform.json"), "grip", 0.5);
    expect_world(s, "follower", turned(45, 1.5f, 1, 50, 25));
    Skeleton start = posed(test::feature_data("transform.json"), "grip", 0);
    expect_world(start, "follower", turned(0, 1, 1, 0, 50));
}

TEST(TransformConstraint, OffsetsAddToTheTarget) {
    // Rotation offset 30 and x offset 10 along the target's x axis (which points
    // up, scaled 2): full mixes give rotation 120 and position (100, 20).
    Skeleton s = posed_text(
        test::replaced(test::replaced(test::fixture_text("transform.json"), "\"mixRotate\": 0.5, \"mixX\": 0.5",
                                      "\"mixRotate\": 1, \"mixX\": 1, \"rotation\": 30, \"x\": 10"),
                       "\"mixScaleX\": 0.5", "\"mixScaleX\": 0"));
    const BonePose& f = s.bone(s.find_bone("follower"));
    EXPECT_NEAR(std::atan2(f.c, f.a) * 180 / 3.14159265f, 120, 1e-3f);
    expect_origin(s, "follower", 100, 20);
}

// Three bones 50 long on a straight path from (0, 0) to (300, 0).
struct PathCase {
    const char* what;
    const char* from;
    const char* to;
    float b1, b2, b3;  // places along the path
    float scale = 1;
};

TEST(PathConstraint, BonesAlongAStraightPath) {
    const PathCase cases[] = {
        // Fixed position 20; each next bone its length 50 plus spacing 10 further.
        {"fixed position, length spacing", "", "", 20, 80, 140},
        {"percent position", "\"positionMode\": \"fixed\", \"position\": 20", "\"position\": 0.5", 150, 210, 270},
        {"fixed spacing", "\"spacing\": 10", "\"spacing\": 30, \"spacingMode\": \"fixed\"", 20, 50, 80},
        {"percent spacing", "\"spacing\": 10", "\"spacing\": 0.1, \"spacingMode\": \"percent\"", 20, 50, 80},
        // Spacing 0.5 shares half the path (150) out between the two gaps by the
        // lengths of the bones before them, 50 each: 75 each (the last bone's counts for none).
        {"proportional spacing", "\"spacing\": 10", "\"spacing\": 0.5, \"spacingMode\": \"proportional\"", 20, 95, 170},
        {"measured with the editor's lengths", "\"lengths\": [300]", "\"lengths\": [300], \"constantSpeed\": false", 20,
         80, 140},
        // Chain scale: each bone stretched to reach the next place, 100 on; the
        // last one to 320, beyond the end, where the path goes on straight.
        {"chain scale", "\"spacing\": 10",
         "\"spacing\": 100, \"spacingMode\": \"fixed\", \"rotateMode\": \"chainScale\"", 20, 120, 220, 2},
    };
    const std::string json = test::fixture_text("path.json");
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.what);
        Skeleton s = posed_text(*c.from ? test::replaced(json, c.from, c.to) : json);
        expect_world(s, "b1", turned(0, c.scale, 1, c.b1, 0));
        expect_world(s, "b2", turned(0, c.scale, 1, c.b2, 0));
        expect_world(s, "b3", turned(0, c.scale, 1, c.b3, 0));
        expect_origin(s, "b3_tip", c.b3 + 50 * c.scale, 0);
    }
}

TEST(PathConstraint, HalfMixMovesAndTurnsHalfWay) {
    Skeleton s(test::feature_data("path.json"));
    ASSERT_TRUE(s.set_constraint_mix("rail", 0.5f));
    s.update_world_transform();
    // b1 from (0, 40) turned 30 towards (20, 0) unturned; b3 from (-5, 0) turned -60 towards (140, 0).
    expect_world(s, "b1", turned(15, 1, 1, 10, 20));
    expect_world(s, "b2", turned(0, 1, 1, 42.5f, 0));
    expect_world(s, "b3", turned(-30, 1, 1, 67.5f, 0));
    EXPECT_FLOAT_EQ(s.constraint("rail")->mix_y, 0.5f);
}

TEST(PathConstraint, PositionIsKeyed) {
    Skeleton s = posed(test::feature_data("path.json"), "slide", 0.5);
    expect_origin(s, "b1", 50, 0);
    expect_origin(s, "b3", 170, 0);
}

TEST(Constraints, ApplyInTheirOrderWhateverTheirKind) {
    // A transform constraint ordered before the IK copies the IK target's pose as
    // it was before the IK ran; ordered after, the bone it drives is already posed.
    const std::string json = R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "length": 10},
        {"name": "goal", "parent": "root", "y": 10}, {"name": "copy", "parent": "root"}],
      "ik": [{"name": "aim", "order": ORDER_IK, "bones": ["arm"], "target": "goal"}],
      "transform": [{"name": "follow", "order": 1, "bones": ["copy"], "target": "arm", "mixX": 0, "mixScaleX": 0, "mixShearY": 0}]})";
    Skeleton ik_first = posed_text(test::replaced(json, "ORDER_IK", "0"));
    Skeleton ik_last = posed_text(test::replaced(json, "ORDER_IK", "2"));
    expect_world(ik_first, "copy", turned(90, 1, 1, 0, 0));
    expect_world(ik_last, "copy", turned(0, 1, 1, 0, 0));
    expect_world(ik_last, "arm", turned(90, 1, 1, 0, 0));
}

}  // namespace
}  // namespace eng::skel
