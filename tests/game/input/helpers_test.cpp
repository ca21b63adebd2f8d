/*
 * Tests small input helpers against a running headless game: the locker that swallows touches,
 * dragging, the search for a free grid cell, and the background. The fixture tests run in the
 * otherwise plain test room and create the instances they need there. The background test boots
 * the game itself because it needs the real menu and language rooms.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/input/obj_bg.h"
#include "game/input/obj_drag.h"
#include "game/input/obj_screen_locker.h"
#include "game/input/place_btn_grid.h"
#include "tests/game/input/input_fixture.h"

namespace {

using namespace input_testing;
using ::testing::ElementsAre;

class Helpers : public ::testing::Test {
protected:
    void SetUp() override { enter_test_room(h); }
    Harness h{drawn()};
    std::vector<std::string> log;
};

TEST_F(Helpers, ScreenLockerCoversTheViewInFrontAndForwardsItsPress) {
    struct dialog : game::Object {
        std::vector<int> events;
        void on_user_event(int n) override { events.push_back(n); }
    };
    auto& dlg = h.rt().create<dialog>(0, 0, -300);
    add_probe(h, log, "under", 900, 500, -250);
    // Measured before the locker exists, since the locker would otherwise count itself. The locker
    // does not keep the depth 0 it is created with but goes 10 in front of the smallest depth
    // found.
    double front = 0;
    for (const eng::Instance* i : h.rt().all_instances()) front = std::min(front, i->depth);
    auto& locker = h.rt().create<game::obj_screen_locker>(0, 0, 0);
    EXPECT_EQ(locker.depth, front - 10);
    EXPECT_EQ(locker.obj, eng::noone);
    h.tap(900, 500);  // nothing to tell yet
    locker.obj = dlg.id();
    locker.ev = 0;
    h.steps(1);
    h.tap(10, 10);
    // Only the second tap arrives, because obj was still noone during the first.
    EXPECT_EQ(dlg.events, std::vector<int>{0});
    EXPECT_TRUE(log.empty());  // the locker catches every touch of the visible area
}

TEST_F(Helpers, DraggedObjectKeepsTheGrabPointUnderTheFinger) {
    auto& d = h.rt().create<game::obj_drag>(300, 300, 0);
    d.sprite_index = game::builtin_sprite(h.game(), "spr_probe");
    // The grab is 20 right of and 10 above the object's position, so the finger at (520, 390) puts
    // the object at (500, 400).
    h.down(320, 290);
    h.steps(1);
    h.move(520, 390);
    h.steps(1);
    EXPECT_DOUBLE_EQ(d.x, 500);
    EXPECT_DOUBLE_EQ(d.y, 400);
    h.up();
    h.steps(1);
    EXPECT_FALSE(d.md);
    h.move(100, 100);
    h.steps(1);
    EXPECT_DOUBLE_EQ(d.x, 500);
}

TEST_F(Helpers, GridFindsTheFirstFreeCellColumnByColumn) {
    struct Case {
        const char* what;
        std::vector<std::array<double, 2>> covered;  // probes of 100 x 100 centred here
        game::GridCell expected;
    };
    const std::vector<Case> cases = {
        {"empty grid", {}, {true, 100, 100}},
        {"first cell taken: down the column first", {{100, 100}}, {true, 100, 250}},
        {"first column taken", {{100, 100}, {100, 250}}, {true, 300, 100}},
        {"every cell taken", {{100, 100}, {100, 250}, {300, 100}, {300, 250}}, {false, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<probe*> made;
        for (const auto& p : c.covered) made.push_back(&add_probe(h, log, "p", p[0], p[1], 0));
        // An instance of another type covers nothing.
        auto& other = h.rt().create<game::obj_drag>(100, 100, 0);
        other.sprite_index = game::builtin_sprite(h.game(), "spr_probe");
        // Cells start at (100, 100) with steps of 200 across and 150 down, so the search order is
        // (100, 100), (100, 250), (300, 100), (300, 250).
        const game::GridCell cell = game::place_btn_grid(h.rt(), 100, 100, 200, 150, 2, 2, probe::object_type());
        EXPECT_EQ(cell.found, c.expected.found);
        EXPECT_DOUBLE_EQ(cell.x, c.expected.x);
        EXPECT_DOUBLE_EQ(cell.y, c.expected.y);
        // Probes left standing would cover cells in the next case.
        for (probe* p : made) p->destroy();
        other.destroy();
    }
}

TEST(Background, StandsBehindAtTheRoomCentreAndHoldsTheBackKey) {
    Harness h;
    h.boot();
    h.steps_until_room("rm_menu");
    const auto* bg = h.rt().first<game::obj_bg>();
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->depth, 2);
    EXPECT_DOUBLE_EQ(bg->x, 512);
    EXPECT_DOUBLE_EQ(bg->y, 287.5);
    EXPECT_TRUE(bg->track_back_key);
    EXPECT_TRUE(bg->persistent);
    EXPECT_EQ(h.g().sprite_cache.count("spr_bg"), 1u);
    // bg is still read after the room change, which is valid only because the instance is
    // persistent.
    h.rt().room_goto(h.game().rooms.rm_langSel);
    h.steps(1);
    EXPECT_EQ(h.g().sprite_cache.count("spr_bg1"), 1u);
    EXPECT_EQ(bg->sprite_index, h.g().sprite_cache["spr_bg1"]);
}

}  // namespace
