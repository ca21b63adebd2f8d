// Lifting the gym's boxes: a box follows the finger and leaves its place
// empty, goes back when let go, opens when let go where it was taken, and is
// refused by the hamster.
#include "game/shell/touch_area.h"
#include "tests/game/gym/gym_fixture.h"

namespace {

using namespace gym_testing;

class GymBoxes : public Gym {
protected:
    std::string slot_shows(const std::string& name) { return std::string(env().skeleton()->slot_attachment(name)); }
    // Presses on a closed box, which is lifted in the same step.
    Box& lift(int slot) {
        const Point p = piece(slot);
        h.down(p[0], p[1]);
        step();
        EXPECT_NE(box(), nullptr);
        return *box();
    }
};

TEST_F(GymBoxes, ABoxLiftedAndLetGoWhereItWasOpensWithoutAFlight) {
    const std::string body = slot_shows("box_3_0"), lid = slot_shows("box_3_1");
    ASSERT_FALSE(body.empty());
    Box& b = lift(3);
    EXPECT_TRUE(b.drag);
    EXPECT_EQ(b.box_idx, 3);
    EXPECT_EQ(b.depth, -9999);
    EXPECT_DOUBLE_EQ(b.x, env().x + game::gym::position_box[0].dx);
    EXPECT_DOUBLE_EQ(b.y, env().y + game::gym::position_box[0].dy);
    EXPECT_EQ(b.slots, (std::vector<std::string>{body, lid}));
    EXPECT_EQ(slot_shows("box_3_0"), "");  // its place stands empty meanwhile
    step(3);
    h.up();
    step();
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(slot_shows("box_3_0"), body);
    EXPECT_EQ(slot_shows("box_3_1"), lid);
    EXPECT_EQ(track(3), "3_open");
    EXPECT_FALSE(env().is_block_touch);
    until_rest(3);
    EXPECT_NE(item(11), nullptr);  // the foam roller comes out
}

TEST_F(GymBoxes, ABoxCarriedAwayFliesBackUnopenedAndHoldsTouchBackMeanwhile) {
    Box& b = lift(5);
    const Point from = piece(5);
    for (int k = 1; k <= 5; ++k) {
        h.move(from[0] + 40 * k, from[1] + 30 * k);
        step();
    }
    // The box keeps its offset to the finger.
    EXPECT_NEAR(b.x - b.end_coordinate[0], 200, 1e-9);
    EXPECT_NEAR(b.y - b.end_coordinate[1], 150, 1e-9);
    h.up();
    step();
    ASSERT_NE(box(), nullptr);
    EXPECT_TRUE(b.is_moving_back);
    EXPECT_TRUE(env().is_block_touch);
    // Meanwhile a tap on an item does nothing.
    tap(spot(1));
    EXPECT_EQ(item(1)->state, Item::State::free);
    for (int i = 0; i < 60 && box(); ++i) step();
    EXPECT_EQ(box(), nullptr);
    EXPECT_FALSE(env().is_block_touch);
    EXPECT_EQ(track(5), "5_close_idle");
    EXPECT_FALSE(slot_shows("box_5_2").empty());
}

TEST_F(GymBoxes, ABoxBroughtToTheHamsterIsRefusedAtOnce) {
    Box& b = lift(4);
    const Point from = piece(4);
    const double hx = hamster().x, hy = hamster().y + 60;
    int moves = 0;
    while (!b.is_moving_back && moves < 20) {
        ++moves;
        h.move(from[0] + (hx - from[0]) * moves / 10, from[1] + (hy - from[1]) * moves / 10);
        step();
    }
    // Still held down, it flies back, and the hamster says no.
    ASSERT_TRUE(b.is_moving_back);
    EXPECT_FALSE(b.drag);
    EXPECT_EQ(hamster().skeleton_animation_get(), "wrong");
    EXPECT_TRUE(env().is_block_touch);
    h.up();
    step();
    for (int i = 0; i < 60 && box(); ++i) step();
    ASSERT_EQ(box(), nullptr);
    EXPECT_EQ(track(4), "4_close_idle");
    // Touch waits for the hamster to finish its "no".
    EXPECT_EQ(hamster().skeleton_animation_get(), "wrong");
    EXPECT_TRUE(env().is_block_touch);
    for (int i = 0; i < 100 && hamster().skeleton_animation_get() == "wrong"; ++i) step();
    EXPECT_EQ(hamster().skeleton_animation_get(), "idle_0");
    EXPECT_FALSE(env().is_block_touch);
}

TEST_F(GymBoxes, ASecondFingerOnlyDropsTheBox) {
    Box& b = lift(7);
    h.move(piece(7)[0] - 100, piece(7)[1] + 100);
    step();
    ASSERT_TRUE(b.drag);
    h.down(piece(0)[0], piece(0)[1], 1);  // on a locker
    step();
    EXPECT_TRUE(b.is_moving_back);
    h.up(1);
    step();
    EXPECT_EQ(track(0), "0_close_idle");
    h.up();
    step();
}

// A box's place takes the press on its whole rectangle, and its picture is a
// little smaller: a press on the rim lifts the box all the same, the box follows
// the finger and goes back, and the gym answers the next tap.
TEST_F(GymBoxes, APressOnTheRimOfABoxLiftsItAndTheGymGoesOnAnswering) {
    for (int slot = game::gym::first_box; slot <= game::gym::last_box; ++slot) {
        const game::gym::FurnitureSlot& r = game::gym::rectangle_bbox[static_cast<std::size_t>(slot)];
        const double l = env().x + r.left, t = env().y + r.top, rt = env().x + r.right, b = env().y + r.bottom;
        const double cx = (l + rt) / 2, cy = (t + b) / 2;
        const std::vector<Point> rim{{l + 0.5, t + 0.5},  {rt - 0.5, t + 0.5}, {l + 0.5, b - 0.5},
                                     {rt - 0.5, b - 0.5}, {cx, t + 0.5},       {l + 0.5, cy}};
        int off_picture = 0;
        for (const Point& p : rim) {
            SCOPED_TRACE("box " + std::to_string(slot) + " at " + std::to_string(p[0]) + ", " + std::to_string(p[1]));
            h.down(p[0], p[1]);
            step();
            Box* lifted = box();
            ASSERT_NE(lifted, nullptr);
            if (!game::TouchArea::of(*lifted).contains(p[0], p[1])) ++off_picture;
            EXPECT_TRUE(lifted->drag);
            // Towards the middle of the room, clear of the screen's edges.
            const double x0 = lifted->x, y0 = lifted->y, dx = p[0] < 512 ? 40 : -40;
            h.move(p[0] + dx, p[1] + 40);
            step();
            EXPECT_NEAR(lifted->x - x0, dx, 1e-9);
            EXPECT_NEAR(lifted->y - y0, 40, 1e-9);
            h.up();
            step();
            for (int i = 0; i < 90 && box(); ++i) step();
            ASSERT_EQ(box(), nullptr);
            EXPECT_EQ(track(slot), std::to_string(slot) + "_close_idle");
            EXPECT_FALSE(env().is_block_touch);
        }
        EXPECT_GT(off_picture, 0) << "no press of box " << slot << " missed its picture";
    }
    // The gym still answers: a locker opens.
    tap_piece(0);
    EXPECT_EQ(track(0), "0_open");
}

}  // namespace
