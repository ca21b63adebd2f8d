/*
 * Pushes downs, moves, ups and keys into a TouchInput and checks the state that each begin_frame
 * makes of them. Pushes wait in order, and a frame takes at most one down or up per device, so a
 * tap shorter than a frame is still seen. Pressed and released last for one frame, held from the
 * press to the release. Positions are mapped anew through the view that each frame is given.
 */
#include <gtest/gtest.h>

#include "engine/input/touch_input.h"

namespace {

using namespace eng::input;

const eng::View view{};  // the reference frame in a window of its size
constexpr WindowSize window{1024, 575};

struct Flags {
    bool pressed, released, held;
};

void expect(const TouchInput& in, int device, Flags f) {
    EXPECT_EQ(in.device(device).pressed, f.pressed);
    EXPECT_EQ(in.device(device).released, f.released);
    EXPECT_EQ(in.device(device).held, f.held);
}

TEST(TouchInput, PressHoldAndReleaseAreSeenFrameByFrame) {
    TouchInput in;
    in.push_down(1, {10, 20});
    in.begin_frame(view, window);
    expect(in, 1, {true, false, true});
    expect(in, 0, {false, false, false});
    EXPECT_DOUBLE_EQ(in.device(1).x, 10);
    in.push_move(1, {30, 40});
    in.begin_frame(view, window);
    expect(in, 1, {false, false, true});
    EXPECT_DOUBLE_EQ(in.device(1).y, 40);
    in.push_up(1);
    in.begin_frame(view, window);
    expect(in, 1, {false, true, false});
    in.begin_frame(view, window);
    expect(in, 1, {false, false, false});
    EXPECT_DOUBLE_EQ(in.device(1).x, 30);  // the last position stays
}

TEST(TouchInput, EachDeviceChangesAtMostOnceAFrame) {
    TouchInput in;
    // A tap quicker than a frame, then a second one, on device 0; device 2 goes down meanwhile.
    in.push_down(0, {10, 10});
    in.push_up(0);
    in.push_down(0, {50, 50});
    in.push_move(0, {60, 60});
    in.push_up(0);
    in.push_down(2, {5, 5});
    // The second tap waits until the first is over, so x is still 10 in the second frame. Its move
    // needs no frame of its own: the third frame takes the down at 50 and the move to 60 together.
    const Flags frames[] = {{true, false, true}, {false, true, false}, {true, false, true}, {false, true, false}};
    const double x[] = {10, 10, 60, 60};
    for (int f = 0; f < 4; ++f) {
        SCOPED_TRACE(f);
        in.begin_frame(view, window);
        expect(in, 0, frames[f]);
        EXPECT_DOUBLE_EQ(in.device(0).x, x[f]);
        // Device 2 was pushed last but shows in the first frame, since a device waits only for its
        // own changes.
        EXPECT_EQ(in.device(2).pressed, f == 0);
    }
}

TEST(TouchInput, BackKeyOncePerFrameAndConsumable) {
    TouchInput in;
    in.push_back();
    in.push_back();
    in.push_key("tab");
    in.begin_frame(view, window);
    EXPECT_TRUE(in.back_pressed());
    EXPECT_TRUE(in.key_pressed("tab"));
    EXPECT_FALSE(in.key_pressed("home"));
    // Consuming hides the press for the rest of this frame only. The second push is still queued
    // and shows in the next one.
    in.consume_back();
    EXPECT_FALSE(in.back_pressed());
    in.begin_frame(view, window);
    EXPECT_TRUE(in.back_pressed());
    EXPECT_FALSE(in.key_pressed("tab"));
    in.begin_frame(view, window);
    EXPECT_FALSE(in.back_pressed());
}

TEST(TouchInput, PositionsFollowTheViewOfEachFrame) {
    TouchInput in;
    in.push_down(0, {100, 100});
    in.begin_frame(view, window);
    eng::View panned = view;
    panned.x = 40;
    in.begin_frame(panned, window);
    // No move was pushed: pixel 100 plus the view's new x of 40 gives 140.
    EXPECT_DOUBLE_EQ(in.device(0).x, 140);
}

TEST(TouchInput, DevicesOutsideTheFiveAndClearAreIgnoredOrForgotten) {
    TouchInput in;
    in.push_down(5, {1, 1});
    in.push_down(-1, {1, 1});
    in.push_down(4, {1, 1});
    in.begin_frame(view, window);
    EXPECT_TRUE(in.device(4).pressed);
    in.push_up(4);
    // The release still waiting is dropped along with the hold, so the next frame reports neither.
    in.clear();
    in.begin_frame(view, window);
    expect(in, 4, {false, false, false});
}

}  // namespace
