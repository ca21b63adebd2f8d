#include <gtest/gtest.h>

#include <functional>

#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/curve.h"
#include "tests/engine/skeleton/fixture.h"

namespace eng::skel {
namespace {

constexpr float tolerance = 1e-3f;

// The fixture posed with one animation on track 0 after `seconds`.
struct Posed {
    Skeleton skeleton{test::fixture_data()};
    AnimationState state{test::fixture_data()};

    // A constructor cannot use ASSERT, which returns from the function, so a bad animation name is
    // reported and the test goes on with the setup pose.
    Posed(const char* animation, double seconds, bool loop = false) {
        EXPECT_TRUE(state.set_animation(0, animation, loop));
        step(seconds);
    }
    // The order is fixed: apply needs the new time, and world positions need the new local values.
    // A step of 0 applies the pose again without moving time, which is how a change made on the
    // skeleton is brought in.
    void step(double seconds) {
        state.advance(seconds);
        state.apply(skeleton);
        skeleton.update_world_transform();
    }
    // Both readers dereference the lookup directly, so the name must exist in the fixture.
    BoneLocal bone(const char* name) const { return *skeleton.bone_local(name); }
    Color color(const char* slot) const { return *skeleton.slot_color(slot); }
};

TEST(Curves, ABezierIsSampledAndStraightBetweenItsSamples) {
    // Time controls on the thirds make time linear in the parameter, and these
    // value controls make the value its cube: samples at 0.1, 0.2 ... 0.9.
    float samples[bezier_floats];
    sample_bezier(0, 0, 1 / 3.0f, 0, 2 / 3.0f, 0, 1, 1, samples);
    const auto at = [&](float time) { return sampled_value(samples, time, 0, 0, 1, 1); };
    EXPECT_NEAR(samples[4], 0.5f, 1e-6f);  // the fifth point's time, then its value
    EXPECT_NEAR(samples[bezier_points + 4], 0.125f, 1e-6f);
    EXPECT_NEAR(at(0.5f), 0.125f, 1e-6f);
    // Between two samples the value lies on their chord, not on the curve.
    EXPECT_NEAR(at(0.55f), (0.125f + 0.216f) / 2, 1e-5f);
    // The ends are the keys' values, joined to the first and last samples.
    EXPECT_NEAR(at(0), 0, 1e-6f);
    EXPECT_NEAR(at(0.05f), 0.0005f, 1e-6f);
    EXPECT_NEAR(at(0.95f), (0.729f + 1) / 2, 1e-5f);
    EXPECT_NEAR(at(1), 1, 1e-6f);
}

// The values of a key mostly share their curve's times, as x and y of this
// translation do; y's curve is x's doubled, so y is twice x between the
// sampled points too.
TEST(Curves, ValuesSharingTheirCurvesTimesMoveAlike) {
    const LoadResult loaded = load_skeleton(R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"root":
        {"translate": [{"x": 0, "y": 0, "curve": [0.25, 0, 0.75, 10, 0.25, 0, 0.75, 20]}, {"time": 1, "x": 10, "y": 20}]}}}}})",
                                            "", "shared");
    ASSERT_TRUE(loaded) << loaded.error;
    Skeleton skeleton(loaded.data);
    AnimationState state(loaded.data);
    state.set_animation(0, "a", false);
    for (const double time : {0.13, 0.33, 0.5, 0.71, 0.96}) {
        state.set_frame(0, time * steps_per_second);
        state.apply(skeleton);
        const BoneLocal l = *skeleton.bone_local("root");
        EXPECT_GT(l.x, 0) << time;
        EXPECT_NEAR(l.y, 2 * l.x, 1e-4f) << time;
    }
}

TEST(Curves, LinearSteppedAndBezierTimelines) {
    struct Case {
        const char* what;
        double time;
        std::function<float(const Posed&)> read;
        float want;
    };
    // Rotation adds to the setup: 90 plus half of the 90 keyed. Scale multiplies it: 2 times 1.125
    // for x. A stepped key holds until 0.99 and takes its new value at exactly 1.0.
    const Case cases[] = {
        {"linear rotate midway", 0.5, [](const Posed& p) { return p.bone("body").rotation; }, 90 + 45},
        {"linear rotate at end", 1.0, [](const Posed& p) { return p.bone("body").rotation; }, 90 + 90},
        {"stepped holds", 0.99, [](const Posed& p) { return p.bone("root").x; }, 10},
        {"stepped jumps at the key", 1.0, [](const Posed& p) { return p.bone("root").y; }, 20},
        {"bezier scale x", 0.5, [](const Posed& p) { return p.bone("head").scale_x; }, 2 * 1.125f},
        {"bezier scale y", 0.5, [](const Posed& p) { return p.bone("head").scale_y; }, 1.25f},
    };
    for (const Case& c : cases) {
        Posed posed("move", c.time);
        EXPECT_NEAR(c.read(posed), c.want, tolerance) << c.what;
    }
}

TEST(Timelines, EachPropertyAtItsMidpoint) {
    Posed p("props", 0.5);
    struct Case {
        const char* what;
        float got;
        float want;
    };
    const Case cases[] = {
        {"translatex adds to setup x", p.bone("tip").x, 5 + 2},
        {"translatey", p.bone("tip").y, 4},
        {"scalex multiplies", p.bone("tip").scale_x, 2},
        {"scaley", p.bone("tip").scale_y, 3},
        {"shear x", p.bone("tip").shear_x, 5},
        {"shear y", p.bone("tip").shear_y, 10},
        {"shearx", p.bone("head").shear_x, 3},
        {"sheary", p.bone("head").shear_y, 6},
        {"rgb", p.color("body_slot").g, 0.5f},
        {"alpha", p.color("body_slot").a, 0.5f},
        {"untouched bone keeps setup", p.bone("body").rotation, 90},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, tolerance) << c.what;
}

TEST(Timelines, ColourIsAbsolute) {
    Posed p("move", 0.5);
    const Color c = p.color("head_slot");  // setup ff000080, keyed white to clear
    // The setup green is 0, so a colour multiplied by the setup would leave green at 0; 0.5 shows
    // that the key replaces it.
    EXPECT_NEAR(c.r, 0.5f, tolerance);
    EXPECT_NEAR(c.g, 0.5f, tolerance);
    EXPECT_NEAR(c.a, 0.5f, tolerance);
}

TEST(Timelines, AttachmentKeys) {
    Posed p("move", 0.25);
    EXPECT_EQ(p.skeleton.slot_attachment("head_slot"), "head");
    // The key that clears the slot lies after 0.25 and no later than 0.5; attachments switch at a
    // key and do not blend.
    p.step(0.25);
    EXPECT_EQ(p.skeleton.slot_attachment("head_slot"), "");
}

TEST(Timelines, GameSetAttachmentStaysUntilAKeyCoversIt) {
    Posed waving("wave", 0.1);
    waving.skeleton.clear_slot_attachment("head_slot");
    waving.step(0.1);
    EXPECT_EQ(waving.skeleton.slot_attachment("head_slot"), "");  // "wave" keys no attachment

    Posed moving("move", 0.1);
    moving.skeleton.clear_slot_attachment("head_slot");
    moving.step(0.1);
    EXPECT_EQ(moving.skeleton.slot_attachment("head_slot"), "head");  // "move" keys it at 0
}

TEST(Timelines, DrawOrder) {
    Posed p("move", 0.25);
    EXPECT_EQ(p.skeleton.draw_order(), (std::vector<int>{0, 1, 2, 3}));
    p.step(0.3);
    EXPECT_EQ(p.skeleton.draw_order(), (std::vector<int>{1, 0, 2, 3}));  // body one place later
    // "move" has emptied this slot by now, so the attachment is put back to give the head
    // something to draw. No step may follow before drawing, or the key would clear it again.
    p.skeleton.set_slot_attachment("head_slot", "head");
    DrawList list;
    p.skeleton.draw_list(list);
    ASSERT_GE(list.count, 1u);
    EXPECT_NEAR(list.batches[0].vertices[7], 1 - 0.55f, tolerance);  // head's animated alpha first
}

TEST(Timelines, Events) {
    // The event is keyed at 0.25, between frame 7 (0.233) and frame 8 (0.267), so the first step
    // stops just short and the next one crosses it. The list holds what the latest advance fired,
    // so it is empty again after a step that crosses no key.
    Posed p("move", 7 / 30.0, true);
    EXPECT_TRUE(p.state.events().empty());
    p.step(1 / 30.0);
    ASSERT_EQ(p.state.events().size(), 1u);
    const FiredEvent& e = p.state.events()[0];
    EXPECT_EQ(e.track, 0);
    EXPECT_EQ(e.name, "step");
    EXPECT_EQ(e.int_value, 7);
    EXPECT_EQ(e.string_value, "left");
    p.step(0.5);
    EXPECT_TRUE(p.state.events().empty());
    p.step(0.5);  // the second lap passes 0.25 again
    EXPECT_EQ(p.state.events().size(), 1u);
}

TEST(Tracks, EmptyAndUnknown) {
    AnimationState state(test::fixture_data());
    EXPECT_EQ(state.current_frame(0), -1);
    EXPECT_EQ(state.frame_count(0), 0);
    EXPECT_EQ(state.current_name(3), "");
    // A refused call, for an unknown name or a negative track, leaves track 0 empty.
    EXPECT_FALSE(state.set_animation(0, "fly", false));
    EXPECT_FALSE(state.set_animation(-1, "move", false));
    EXPECT_EQ(state.current_name(0), "");
    // Tracks need not be filled in order: 28 can be set while the lower ones are empty.
    ASSERT_TRUE(state.set_animation(28, "wave", true));
    EXPECT_EQ(state.current_name(28), "wave");
    EXPECT_EQ(state.frame_count(28), 60);
    EXPECT_EQ(state.current_frame(28), 0);
    state.clear_track(28);
    EXPECT_EQ(state.current_name(28), "");
    EXPECT_FALSE(state.set_frame(28, 3));
}

TEST(Tracks, OneShotReportsItsEndOnceAndHoldsTheLastFrame) {
    AnimationState state(test::fixture_data());
    state.set_animation(0, "move", false);
    ASSERT_EQ(state.frame_count(0), 30);
    // Thirty frames are numbered 0 to 29 but the end is reached at step 30, so step 29 shows the
    // last frame without having ended. The end is reported for that one advance and the frame
    // stays at 29.
    state.advance_steps(29);
    EXPECT_NEAR(state.current_frame(0), 29, 1e-6);
    EXPECT_FALSE(state.ended(0));
    state.advance_steps(1);
    EXPECT_TRUE(state.ended(0));
    EXPECT_NEAR(state.current_frame(0), 29, 1e-6);
    state.advance_steps(1);
    EXPECT_FALSE(state.ended(0));
    EXPECT_NEAR(state.current_frame(0), 29, 1e-6);
}

TEST(Tracks, LoopReportsEachLap) {
    AnimationState state(test::fixture_data());
    state.set_animation(0, "move", true);
    int ends = 0;
    for (int step = 1; step <= 90; ++step) {
        state.advance_steps(1);
        if (state.ended(0)) {
            ++ends;
            EXPECT_EQ(step % 30, 0) << step;
            // At the end of a lap the frame is already back at 0, so a loop does not show frame
            // 30.
            EXPECT_NEAR(state.current_frame(0), 0, 1e-6);
        }
    }
    EXPECT_EQ(ends, 3);
    state.advance_steps(10);
    EXPECT_NEAR(state.current_frame(0), 10, 1e-6);
}

TEST(Tracks, SetFrameAndSpeed) {
    AnimationState state(test::fixture_data());
    state.set_animation(2, "move", false);
    ASSERT_TRUE(state.set_frame(2, 15));
    EXPECT_NEAR(state.current_frame(2), 15, 1e-6);
    state.set_speed(2, 1.5);
    state.advance_steps(2);
    EXPECT_NEAR(state.current_frame(2), 18, 1e-6);
    // A frame beyond the end is held to the last one, 29. At speed 1.5 the next step goes to 30.5,
    // past the length of 30, so the end is reported. Before that, two steps at this speed took 15
    // to 18.
    state.set_frame(2, 500);
    EXPECT_NEAR(state.current_frame(2), 29, 1e-6);
    state.advance_steps(1);
    EXPECT_TRUE(state.ended(2));  // a jump to the end still reports it
}

TEST(Tracks, HigherTrackWinsWhereBothKey) {
    Skeleton skeleton(test::fixture_data());
    AnimationState state(test::fixture_data());
    state.set_animation(0, "move", false);
    state.set_animation(1, "wave", true);
    state.advance(0.5);
    state.apply(skeleton);
    // Both tracks key this rotation, and the higher one replaces the lower: 90 + 10, not 90 + 45 +
    // 10.
    EXPECT_NEAR(skeleton.bone_local("body")->rotation, 90 + 10, tolerance);
    EXPECT_NEAR(skeleton.bone_local("head")->scale_x, 2.25f, tolerance);  // only "move" keys it

    AnimationState swapped(test::fixture_data());
    swapped.set_animation(0, "wave", true);
    swapped.set_animation(1, "move", false);
    swapped.advance(0.5);
    // The skeleton still holds 100 from the first state; 135 shows that applying starts from the
    // setup value and not from the pose left behind.
    swapped.apply(skeleton);
    EXPECT_NEAR(skeleton.bone_local("body")->rotation, 90 + 45, tolerance);
}

TEST(Bones, OverrideAppliesAfterTheAnimation) {
    Posed p("move", 0.5);
    // The position is (3, 4) and the rotation 7, with both scales at 2. With the root at (10, 0)
    // the world position becomes (13, 4).
    const BoneLocal eye{3, 4, 7, 2, 2, 0, 0};
    ASSERT_TRUE(p.skeleton.set_bone_local("body", eye));
    EXPECT_FALSE(p.skeleton.set_bone_local("nose", eye));
    p.step(0.1);
    EXPECT_EQ(p.bone("body"), eye);
    const BonePose& body = p.skeleton.bone(p.skeleton.find_bone("body"));
    EXPECT_NEAR(body.world_x, 13, tolerance);  // root at (10, 0): "move" holds its stepped translate
    EXPECT_NEAR(body.world_y, 4, tolerance);
    p.skeleton.clear_bone_overrides();
    // Time stands at 0.5 + 0.1 = 0.6 although the override hid the animation, so the rotation
    // comes back at 90 + 0.6 * 90.
    p.step(0);
    EXPECT_NEAR(p.bone("body").rotation, 90 + 54, tolerance);
}

}  // namespace
}  // namespace eng::skel
