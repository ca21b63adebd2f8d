/*
 * Tests the flight of an instance along an animation curve: its duration, its end point and the
 * limits of the curve position. The flights begin with start_move_by_curve_custom, which fills the
 * start and target points, and then call move_by_curve once per frame until the curve reports
 * finished. One more call puts the instance exactly on the target and rewinds the curve. The last
 * test drives AnimationCurve alone.
 */
#include <gtest/gtest.h>

#include "game/input/curve_motion.h"

namespace {

using game::AnimationCurve;
using game::CurvePoint;

// Flies a plain instance to the target, snapping at the end, as the kitchen's
// food does; the number of frames it flew.
int fly(eng::Instance& inst, AnimationCurve& curve, const CurvePoint& st, const CurvePoint& tr,
        std::array<int, 2> channels = {0, 0}) {
    // Needs st and tr already filled by start_move_by_curve_custom. The cap of 1000 frames keeps a
    // curve that never finishes from hanging the test, and the closing snap is not counted.
    int frames = 0;
    while (!curve.finished() && frames < 1000) {
        game::move_by_curve(inst, curve, st, tr, channels);
        ++frames;
    }
    game::move_by_curve(inst, curve, st, tr, channels);  // the snap onto the target
    return frames;
}

TEST(CurveAssets, BothEaseOutFromZeroToOne) {
    for (const int asset : {game::curve_food, game::curve_return}) {
        SCOPED_TRACE(asset);
        AnimationCurve c(asset);
        ASSERT_EQ(c.curve, asset);
        // A missing channel evaluates to 0, so without this check the first expectation below
        // would hold for an empty curve too.
        ASSERT_FALSE(c.channels.empty());
        EXPECT_DOUBLE_EQ(c.evaluate(0, 0.0), 0);
        EXPECT_DOUBLE_EQ(c.evaluate(0, 1.0), 1);
        EXPECT_GT(c.evaluate(0, 0.5), 0.5);  // more than half the way at half the time
        double last = 0;
        for (int i = 1; i <= 100; ++i) {
            const double v = c.evaluate(0, i / 100.0);
            EXPECT_GE(v, last) << i;
            last = v;
        }
    }
}

TEST(CurveMotion, FlightDurationsFollowDistanceAndSpeed) {
    struct Case {
        const char* what;
        CurvePoint from, to;
        double speed;
        bool by_distance;
        int frames;
    };
    // With by_distance false, speed 5 means 0.05 of the curve per frame, and 1 / 0.05 gives 20
    // frames.
    const Case cases[] = {
        {"512 units at speed 10: half a second", {0, 0}, {512, 0}, 10, true, 15},
        {"300 units at speed 3: about a second", {100, 100}, {100, 400}, 3, true, 30},
        {"no distance: two frames", {50, 60}, {50, 60}, 10, true, 2},
        {"a step per frame of speed hundredths", {0, 0}, {10, 10}, 5, false, 20},
        {"a huge speed still takes two frames", {0, 0}, {10, 0}, 1000, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Instance inst;
        inst.x = c.from[0];
        inst.y = c.from[1];
        AnimationCurve curve(game::curve_return);
        CurvePoint st, tr;
        game::start_move_by_curve_custom(inst, st, tr, curve, c.speed, c.to, c.by_distance);
        EXPECT_EQ(st, c.from);
        EXPECT_EQ(tr, c.to);
        EXPECT_EQ(fly(inst, curve, st, tr), c.frames);
        EXPECT_DOUBLE_EQ(inst.x, c.to[0]);
        EXPECT_DOUBLE_EQ(inst.y, c.to[1]);
        EXPECT_EQ(curve.curv_pos, curve.curv_spd);  // the snap rewound the curve and stepped once
    }
}

TEST(CurveMotion, WithoutSnapTheFlightEndsShortOfTheTarget) {
    eng::Instance inst;
    AnimationCurve curve(game::curve_return);
    CurvePoint st, tr;
    // The default measures by distance: speed 10 taken as hundredths would need 10 frames, not 15.
    game::start_move_by_curve_custom(inst, st, tr, curve, 10, {512, 0});
    int frames = 0;
    for (; !curve.finished(); ++frames) game::move_by_curve(inst, curve, st, tr);
    EXPECT_EQ(frames, 15);
    EXPECT_LT(inst.x, 512);  // one step short
    EXPECT_GT(inst.x, 500);
}

TEST(CurveMotion, AMissingChannelOrCurveKeepsThatAxisAtTheStart) {
    struct Case {
        const char* what;
        int asset;
        std::array<int, 2> channels;
        double end_x, end_y;
    };
    const Case cases[] = {
        {"y channel beyond the curve's", game::curve_return, {0, 1}, 200, 10},
        {"no such curve", 7, {0, 0}, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Instance inst;
        // A start other than 0 tells an axis kept at its start from one reset to 0. A missing
        // channel counts as 0 of the way, so y stays at 10 even after the snap.
        inst.y = 10;
        AnimationCurve curve(c.asset);
        CurvePoint st, tr;
        game::start_move_by_curve_custom(inst, st, tr, curve, 10, {200, 300});
        const int frames = fly(inst, curve, st, tr, c.channels);
        EXPECT_GT(frames, 1);
        EXPECT_DOUBLE_EQ(inst.x, c.end_x);
        EXPECT_DOUBLE_EQ(inst.y, c.end_y);
    }
    EXPECT_EQ(AnimationCurve(7).curve, -1);
    EXPECT_TRUE(AnimationCurve(-3).channels.empty());
}

TEST(AnimationCurve, MoveClampsAndLoops) {
    // The position goes to 0.6, then to 1.2 cut to 1.01, and stays there. Later, speed -2 would
    // take it from 0.6 to -1.4, which is cut to 0.
    AnimationCurve c(game::curve_food, 0.6);
    EXPECT_DOUBLE_EQ(c.move(), 0.6);
    EXPECT_DOUBLE_EQ(c.move(), 1.01);
    EXPECT_DOUBLE_EQ(c.move(), 1.01);
    EXPECT_DOUBLE_EQ(c.move(true), 0.6);  // from the end, a loop starts again
    c.curv_spd = -2;
    EXPECT_DOUBLE_EQ(c.move(), 0);
    EXPECT_DOUBLE_EQ(c.evaluate(5, 0.5), 0);
    EXPECT_DOUBLE_EQ(c.curv_pos, 0);  // a channel it does not have changes nothing
    // For a channel that exists, evaluate also stores the position it was asked for.
    c.evaluate(0, 0.25);
    EXPECT_DOUBLE_EQ(c.curv_pos, 0.25);
    c.clear();
    EXPECT_DOUBLE_EQ(c.curv_pos, 0);
}

}  // namespace
