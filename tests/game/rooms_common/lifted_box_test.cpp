// A lifted box on its own: it keeps its offset to the finger, goes back at
// once when let go near its place, flies back along its curve when let go
// away from it, and is refused the moment it is carried onto the hamster.
#include <gtest/gtest.h>

#include "game/rooms/common/obj_hamster_lifted_box.h"
#include "tests/game/support/harness.h"

namespace {

class TestHamster : public game::Object {
    ENG_OBJECT(TestHamster, game::Object)
};

class TestBox : public game::obj_hamster_lifted_box {
    ENG_OBJECT(TestBox, game::obj_hamster_lifted_box)
public:
    TestBox() : obj_hamster_lifted_box(10) {}
    int flights = 0, refusals = 0, put_back_at_once = 0, landed = 0;

protected:
    eng::Instance* hamster() override { return runtime().first<TestHamster>(); }
    void flight_started(bool refused) override {
        ++flights;
        refusals += refused;
    }
    void put_back(bool flown) override {
        ++(flown ? landed : put_back_at_once);
        destroy();
    }
};

class LiftedBox : public ::testing::Test {
protected:
    void SetUp() override {
        h.boot();
        h.steps_until_room("rm_menu");
        hamster = &h.rt().create<TestHamster>(512, 200);
        box = &h.rt().create<TestBox>(300, 400);
        id = box->id();
        finger(310, 405);
        box->on_pressed();
    }
    void finger(double fx, double fy) {
        box->mt_mouse_x = fx;
        box->mt_mouse_y = fy;
    }
    bool gone() { return h.rt().find(id) == nullptr; }

    testing_support::Harness h;
    TestHamster* hamster = nullptr;
    TestBox* box = nullptr;
    eng::InstanceId id = eng::noone;
};

TEST_F(LiftedBox, FollowsTheFingerWithItsOffset) {
    ASSERT_TRUE(box->drag);
    finger(360, 365);
    h.steps(1);
    EXPECT_DOUBLE_EQ(box->x, 350);
    EXPECT_DOUBLE_EQ(box->y, 360);
    box->on_pressed();  // a press while it follows changes nothing
    EXPECT_DOUBLE_EQ(box->click_x, 310);
}

TEST_F(LiftedBox, LetGoNearItsPlaceItGoesBackAtOnce) {
    finger(320, 395);  // 10 units on either axis
    h.steps(1);
    box->on_global_released();
    EXPECT_TRUE(gone());
}

TEST_F(LiftedBox, LetGoAwayItFliesBackAlongItsCurveAndReleasesAreIgnoredMeanwhile) {
    finger(310 + 512, 405);
    h.steps(1);
    ASSERT_DOUBLE_EQ(box->x, 812);
    box->on_global_released();
    box->on_global_released();  // the second delivery of the same release
    EXPECT_EQ(box->flights, 1);
    EXPECT_TRUE(box->is_moving_back);
    // 512 units at speed 10: half a second.
    int steps = 0;
    double last_x = box->x;
    while (!gone() && steps < 60) {
        h.steps(1);
        ++steps;
        if (gone()) break;
        EXPECT_LE(box->x, last_x);
        last_x = box->x;
    }
    EXPECT_TRUE(gone());
    EXPECT_NEAR(steps, 16, 1);
    EXPECT_NEAR(last_x, 300, 20);
}

TEST_F(LiftedBox, CarriedOntoTheHamsterItIsRefusedWithoutBeingLetGo) {
    finger(310 + 212, 405 - 190);  // the box's centre at (512, 210), on the hamster
    h.steps(1);
    EXPECT_EQ(box->refusals, 0);  // it was moved there in this step
    h.steps(1);
    EXPECT_EQ(box->refusals, 1);
    EXPECT_FALSE(box->drag);
    EXPECT_TRUE(box->is_moving_back);
    box->on_global_released();
    EXPECT_EQ(box->flights, 1);
    for (int i = 0; i < 60 && !gone(); ++i) h.steps(1);
    EXPECT_TRUE(gone());
}

TEST(LiftedBoxZone, TheHamstersRefusalRectangleIncludesItsEdges) {
    eng::Instance hamster;
    hamster.x = 100;
    hamster.y = 100;
    using game::obj_hamster_lifted_box;
    EXPECT_TRUE(obj_hamster_lifted_box::in_refusal_zone(hamster, 50, 80));
    EXPECT_TRUE(obj_hamster_lifted_box::in_refusal_zone(hamster, 150, 270));
    EXPECT_FALSE(obj_hamster_lifted_box::in_refusal_zone(hamster, 150.5, 200));
    EXPECT_FALSE(obj_hamster_lifted_box::in_refusal_zone(hamster, 100, 79.5));
    EXPECT_FALSE(obj_hamster_lifted_box::in_refusal_zone(hamster, 100, 270.5));
}

}  // namespace
