// The year picker's movement: drags, glides, flings and taps, and that every
// one of them comes to rest with a row exactly at the centre.
#include <gtest/gtest.h>

#include <cmath>

#include "game/grownups/age_list_motion.h"

namespace {

using game::AgeListMotion;
constexpr double kRow = AgeListMotion::space;

AgeListMotion at_rest(double offset, int last_row = 120) {
    AgeListMotion m;
    m.offset = offset;
    m.max_offset = last_row * kRow;
    return m;
}

// Glides until the list stops; the largest distance covered in one frame.
double settle(AgeListMotion& m) {
    double largest = 0;
    for (int frame = 0; frame < 1000 && m.scr_spd != 0; ++frame) {
        const double before = m.offset;
        m.glide();
        largest = std::max(largest, std::abs(m.offset - before));
    }
    EXPECT_EQ(m.scr_spd, 0) << "the list never stopped";
    return largest;
}

TEST(AgeListMotion, AGlideFromSpeedTwoTCoversTMinusOneTimesT) {
    for (int t : {1, 2, 5, 10, 30}) {
        AgeListMotion m = at_rest(60 * kRow);
        m.scr_spd = 2 * t;
        settle(m);
        EXPECT_EQ(m.offset, 60 * kRow + (t - 1) * t) << t;
    }
}

TEST(AgeListMotion, AFingerDragsAtTwiceItsMovementButNotPastTheEnds) {
    AgeListMotion m = at_rest(10 * kRow);
    m.drag(300, 290);  // 10 units up: towards the higher rows
    EXPECT_EQ(m.scr_spd, 20);
    m.glide();
    EXPECT_EQ(m.offset, 10 * kRow + 18);  // less the 2 units every frame takes
    m.drag(290, 290);                     // a finger at rest stops the list
    EXPECT_EQ(m.scr_spd, 0);

    AgeListMotion top = at_rest(0);
    top.drag(300, 320);
    EXPECT_EQ(top.scr_spd, 0);
    AgeListMotion bottom = at_rest(120 * kRow);
    bottom.drag(300, 280);
    EXPECT_EQ(bottom.scr_spd, 0);
}

// Flings of every speed from rows and from between rows: each ends on a row,
// no frame moves more than 90 units, and one that would end on the row it
// started from returns there.
TEST(AgeListMotion, EveryFlingComesToRestOnARow) {
    for (double start : {40 * kRow, 40 * kRow + 17, 40 * kRow - 33, 3 * kRow + 25}) {
        for (double speed = -200; speed <= 200; speed += 3) {
            AgeListMotion m = at_rest(start);
            m.scr_spd = speed;
            m.release_after_drag();
            const double largest = settle(m);
            EXPECT_EQ(std::fmod(m.offset, kRow), 0) << start << " " << speed;
            EXPECT_LE(largest, AgeListMotion::max_fling) << start << " " << speed;
            const double t = std::trunc(std::clamp(speed, -90.0, 90.0) / 2);
            const double d = (std::abs(t) - 1) * std::abs(t) * (t < 0 ? -1 : 1);
            if (std::round((start + d) / kRow) == std::round(start / kRow)) {
                EXPECT_EQ(m.offset, std::round(start / kRow) * kRow) << start << " " << speed;
            }
        }
    }
}

TEST(AgeListMotion, AFlingStopsAtTheEndsOfTheList) {
    AgeListMotion up = at_rest(2 * kRow);
    up.scr_spd = -90;
    up.release_after_drag();
    settle(up);
    EXPECT_EQ(up.offset, 0);
    AgeListMotion down = at_rest(118 * kRow);
    down.scr_spd = 90;
    down.release_after_drag();
    settle(down);
    EXPECT_EQ(down.offset, 120 * kRow);
}

struct TapCase {
    double s;  // below the centre
    int rows;  // how far the list moves
};

class AgeListTap : public ::testing::TestWithParam<TapCase> {};

TEST_P(AgeListTap, BringsTheRowTappedToTheCentre) {
    AgeListMotion m = at_rest(50 * kRow);
    m.release_after_tap(GetParam().s);
    settle(m);
    EXPECT_EQ(m.offset, (50 + GetParam().rows) * kRow);
}

INSTANTIATE_TEST_SUITE_P(Distances, AgeListTap,
                         ::testing::Values(TapCase{0, 0}, TapCase{39, 0}, TapCase{40, 1}, TapCase{79, 1},
                                           TapCase{100, 1}, TapCase{-39, 0}, TapCase{-40, -1}, TapCase{-100, -1}));

TEST(AgeListMotion, ATapOnAGlidingListBringsItToRestOnARow) {
    for (double speed : {24.0, 40.0, 66.0}) {
        AgeListMotion m = at_rest(50 * kRow);
        m.scr_spd = speed;
        for (int i = 0; i < 4; ++i) m.glide();
        m.scr_spd = 0;  // the finger that taps holds it
        m.release_after_tap(0);
        settle(m);
        EXPECT_EQ(std::fmod(m.offset, kRow), 0) << speed;
    }
}

}  // namespace
