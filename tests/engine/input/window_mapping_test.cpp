#include <gtest/gtest.h>

#include "engine/input/window_mapping.h"

namespace {

using eng::View;
using namespace eng::input;

TEST(WindowMapping, PixelsMapThroughTheViewAndTheMargins) {
    struct Case {
        const char* what;
        View view;
        WindowSize window;
        Point pixel, room;
    };
    const Case cases[] = {
        {"the reference frame, no margins", {0, 0, 1024, 575, 1024, 575}, {1024, 575}, {100, 50}, {100, 50}},
        {"a wide view with margins left and right", {-208, 0, 1440, 575, 1440, 575}, {2000, 575}, {280, 0}, {-208, 0}},
        {"a view drawn at twice its size", {10, 20, 512, 287.5, 1024, 575}, {1024, 575}, {1024, 575}, {522, 307.5}},
        {"a tall window: margins above and below", {0, -50, 1024, 675, 1024, 675}, {1024, 775}, {512, 50}, {512, -50}},
        {"a picture made for a smaller window, now full screen: twice as large, margins above and below",
         {0, 0, 1024, 575, 1024, 575},
         {2048, 1200},
         {1024, 25 + 575},
         {512, 287.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Point room = window_to_room(c.view, c.window, c.pixel);
        EXPECT_DOUBLE_EQ(room.x, c.room.x);
        EXPECT_DOUBLE_EQ(room.y, c.room.y);
        const Point back = room_to_window(c.view, c.window, room);
        EXPECT_DOUBLE_EQ(back.x, c.pixel.x);
        EXPECT_DOUBLE_EQ(back.y, c.pixel.y);
    }
}

}  // namespace
