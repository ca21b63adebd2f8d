// The record of play: which day play counts towards (a clock set back does
// not give a day again, a new day starts afresh), what a day allows, and the
// week a grown-up reads.
#include <gtest/gtest.h>

#include "game/shell/play_time.h"

namespace {

using eng::DateTime;
using game::PlayDay;

PlayDay day_of(int y, int m, int d) { return game::calendar_day(DateTime::from_civil(y, m, d, 12, 0, 0)); }

eng::ValueMap record_on(PlayDay day) {
    eng::ValueMap r;
    game::move_to_day(r, day);
    return r;
}

TEST(PlayTime, DaysAreTheLocalCalendarsAndWrittenAsDates) {
    EXPECT_EQ(game::day_text(day_of(2027, 1, 4)), "2027-01-04");
    EXPECT_EQ(game::calendar_day(DateTime::from_civil(2027, 1, 4, 0, 0, 0)),
              game::calendar_day(DateTime::from_civil(2027, 1, 4, 23, 59, 59)));
    EXPECT_EQ(game::calendar_day(DateTime::from_civil(2027, 1, 5, 0, 0, 0)), day_of(2027, 1, 4) + 1);
    EXPECT_EQ(game::day_text(day_of(1969, 12, 31)), "1969-12-31");
}

TEST(PlayTime, PlayCountsTowardsTheClocksDayButNeverAnEarlierOneThanPlayed) {
    const eng::ValueMap r = record_on(day_of(2027, 1, 10));
    struct Case {
        DateTime now;
        PlayDay expected;
        const char* why;
    } cases[] = {
        {DateTime::from_civil(2027, 1, 10, 8, 0, 0), day_of(2027, 1, 10), "the same day"},
        {DateTime::from_civil(2027, 1, 11, 0, 0, 1), day_of(2027, 1, 11), "the next day"},
        {DateTime::from_civil(2027, 1, 9, 23, 0, 0), day_of(2027, 1, 10), "a clock set back by an hour"},
        {DateTime::from_civil(2027, 1, 4, 9, 0, 0), day_of(2027, 1, 10), "a clock set back by six days"},
        {DateTime::from_civil(2027, 1, 3, 9, 0, 0), day_of(2027, 1, 3),
         "a record kept while the clock stood far ahead"},
    };
    for (const Case& c : cases) EXPECT_EQ(game::play_day(r, c.now), c.expected) << c.why;
    EXPECT_EQ(game::play_day({}, DateTime::from_civil(2027, 1, 2, 8, 0, 0)), day_of(2027, 1, 2)) << "a new record";
    EXPECT_EQ(game::play_day({{"day", std::string("2027-02-30")}}, DateTime::from_civil(2027, 1, 2, 8, 0, 0)),
              day_of(2027, 1, 2))
        << "a day that does not exist";
}

TEST(PlayTime, ANewDayStartsAfreshAndKeepsTheWeekBeforeIt) {
    eng::ValueMap r = record_on(day_of(2027, 1, 1));
    game::add_seconds(r, 600);
    for (int d = 2; d <= 8; ++d) {
        ASSERT_TRUE(game::move_to_day(r, day_of(2027, 1, d)));
        game::add_seconds(r, 60.0 * d);
    }
    game::give_minutes(r, 10);
    game::lift_limit_today(r);
    EXPECT_FALSE(game::move_to_day(r, day_of(2027, 1, 8))) << "the same day";
    EXPECT_TRUE(game::limit_lifted_today(r));

    ASSERT_TRUE(game::move_to_day(r, day_of(2027, 1, 9)));
    EXPECT_EQ(game::seconds_today(r), 0);
    EXPECT_FALSE(game::limit_lifted_today(r));
    EXPECT_EQ(game::seconds_allowed(r, 15), 15 * 60.0) << "nothing given any more";
    EXPECT_EQ(game::week_minutes(r), (std::array<int, 7>{3, 4, 5, 6, 7, 8, 0}));
    EXPECT_FALSE(r.has("played 2027-01-01")) << "out of the week: dropped";
    EXPECT_FALSE(r.has("played 2027-01-02"));
}

TEST(PlayTime, ADayAllowsTheLimitAndWhatAGrownUpGave) {
    eng::ValueMap r = record_on(day_of(2027, 1, 4));
    EXPECT_EQ(game::seconds_allowed(r, 0), std::nullopt) << "no daily play time";
    EXPECT_EQ(game::seconds_allowed(r, 15), 900.0);
    game::give_minutes(r, game::extra_play_minutes);
    game::give_minutes(r, game::extra_play_minutes);
    EXPECT_EQ(game::seconds_allowed(r, 15), 2100.0);
    game::lift_limit_today(r);
    EXPECT_EQ(game::seconds_allowed(r, 15), std::nullopt);
}

TEST(PlayTime, SecondsAddUpAndTheWeekShowsWholeMinutes) {
    eng::ValueMap r = record_on(day_of(2027, 1, 4));
    for (int i = 0; i < 119; ++i) game::add_seconds(r, 1);
    EXPECT_EQ(game::seconds_today(r), 119);
    EXPECT_EQ(game::week_minutes(r).back(), 1);
    EXPECT_EQ(game::week_minutes({}), (std::array<int, 7>{})) << "a new record";
    game::add_seconds(r, -1000);  // a foreign record cannot make play negative
    EXPECT_EQ(game::week_minutes(r).back(), 0);
}

TEST(PlayTime, TheRoomsVisitedMostInTheWeekComeFirst) {
    eng::ValueMap r = record_on(day_of(2027, 1, 1));
    for (int i = 0; i < 9; ++i) game::count_visit(r, "attic");  // more than a week ago
    game::move_to_day(r, day_of(2027, 1, 5));
    game::count_visit(r, "gym");
    game::count_visit(r, "kitchen");
    game::move_to_day(r, day_of(2027, 1, 8));
    game::count_visit(r, "kitchen");
    game::count_visit(r, "garage");
    game::count_visit(r, "kitchen");
    using Visits = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(game::week_visits(r), (Visits{{"kitchen", 3}, {"garage", 1}, {"gym", 1}}));
    EXPECT_EQ(game::week_visits({}), Visits{});
}

TEST(PlayTime, TheSettingHoldsOneOfTheOfferedPlayTimes) {
    EXPECT_EQ(game::play_limit({}), 0);
    for (int offered : game::play_limits) EXPECT_EQ(game::play_limit({{"play_limit", double(offered)}}), offered);
    for (double foreign : {20.0, -15.0, 15.5, 1e12})
        EXPECT_EQ(game::play_limit({{"play_limit", foreign}}), 0) << foreign;
    EXPECT_EQ(game::play_limit({{"play_limit", std::string("30")}}), 0);
}

}  // namespace
