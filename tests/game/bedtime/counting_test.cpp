// What counts as play for the daily play time: steps of the game in front on
// the house screen and in the house rooms, by the game's own time, towards
// the day of the record, which a midnight moves on.
#include <gtest/gtest.h>

#include "game/bedtime/play_controls.h"
#include "game/shell/play_time.h"
#include "game/shell/room_goto_ext.h"
#include "tests/game/support/harness.h"

namespace {

using testing_support::Harness;
constexpr int kSecond = 30;  // steps

struct Counting : ::testing::Test {
    void SetUp() override {
        h.boot();
        h.rt().clock().set(eng::DateTime::from_civil(2027, 1, 4, 18, 0, 0));
        h.steps_until_room("rm_menu");
        h.steps(kSecond);  // the keeper reads the clock once a second
        start = game::seconds_today(h.g().playtime);
    }
    double played() { return game::seconds_today(h.g().playtime) - start; }

    Harness h;
    double start = 0;
};

TEST_F(Counting, ASecondOfPlayIsThirtyStepsOnTheHouseScreen) {
    h.steps(20 * kSecond);
    EXPECT_NEAR(played(), 20, 1);
}

TEST_F(Counting, TheGrownUpsRoomIsNotPlay) {
    game::room_goto_ext(h.game(), h.game().rooms.rm_parental, 0, true);
    h.steps_until_room("rm_parental");
    const double before = played();
    h.steps(60 * kSecond);
    EXPECT_EQ(played(), before);
}

// In the background the game takes no steps while the clock goes on: only
// the steps in front count, not the hours between them.
TEST_F(Counting, TheTimeInTheBackgroundIsNotPlayed) {
    h.steps(10 * kSecond);
    h.rt().clock().advance_seconds(3 * 60 * 60);
    h.steps(10 * kSecond);
    EXPECT_NEAR(played(), 20, 1);
}

TEST_F(Counting, MidnightStartsANewDayWithNothingPlayed) {
    game::set_play_limit(h.game(), 15);
    game::give_more_play(h.game());
    h.rt().clock().set(eng::DateTime::from_civil(2027, 1, 4, 23, 59, 50));
    for (int s = 0; s < 20; ++s) {
        h.steps(kSecond);
        h.rt().clock().advance_seconds(1);
    }
    const eng::ValueMap& record = h.g().playtime;
    EXPECT_EQ(record.text("day"), "2027-01-05");
    EXPECT_NEAR(game::seconds_today(record), 10, 1.5);
    EXPECT_NEAR(record.number("played 2027-01-04") - start, 10, 1.5)
        << "the seconds before midnight stay with their day";
    EXPECT_EQ(game::seconds_allowed(record, 15), 15 * 60.0) << "the ten minutes given were for yesterday";
}

}  // namespace
