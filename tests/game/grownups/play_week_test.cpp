// The week's chart on the play-time screen, over made-up weeks and every daily
// play time, read from the left and from the right: each day's minutes stand
// over their bar, clear of the daily play time's line and of every other text
// of the screen.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/bedtime/play_controls.h"
#include "game/grownups/obj_play_week.h"
#include "game/shell/play_time.h"
#include "game/shell/room_goto_ext.h"
#include "tests/game/grownups/grownups_fixture.h"
#include "tests/game/lang/lang_fixture.h"
#include "tests/game/support/sprite_ink.h"

namespace {

using namespace grownups_testing;
using game::obj_play_week;
using testing_support::ink_at;
using testing_support::InkRect;

// Room enough to see between a day's minutes and the line, another text or their bar.
constexpr double kClear = 3;
const eng::DateTime kSunday = eng::DateTime::from_civil(2027, 1, 10, 18, 0, 0);

using Week = std::array<int, game::play_week>;  // minutes, the oldest day first

// Weeks a family may have: days a little under and over each daily play
// time, short days, days far longer than an hour, and a day of every length
// near the line of the shortest play times.
const Week kWeeks[] = {
    {12, 0, 35, 22, 60, 8, 22},   {14, 15, 13, 29, 30, 31, 27},      {44, 43, 46, 40, 58, 59, 61},
    {1, 2, 0, 3, 0, 1, 5},        {90, 75, 120, 3, 0, 61, 1440},     {5, 7, 9, 11, 16, 18, 20},
    {24, 25, 26, 38, 41, 52, 55}, {99999, 88888, 15, 30, 45, 60, 7},
};

bool apart(const InkRect& a, const InkRect& b, double gap) {
    return a.right + gap <= b.left || b.right + gap <= a.left || a.bottom + gap <= b.top || b.bottom + gap <= a.top;
}

class TheWeeksChart : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        lang_test::store_language(h.data(), GetParam());
        enter_house(h);
    }

    // The play-time screen over the week with the daily play time.
    const obj_play_week* show(const Week& week, int limit) {
        h.rt().clock().set(kSunday);
        eng::ValueMap& record = h.g().playtime;
        record = {};
        const game::PlayDay today = game::calendar_day(kSunday);
        for (int i = 0; i < game::play_week; ++i) {
            game::move_to_day(record, today - (game::play_week - 1) + i);
            game::add_seconds(record, 60.0 * week[static_cast<std::size_t>(i)]);
        }
        game::set_play_limit(h.game(), limit);
        game::room_goto_ext(h.game(), h.game().rooms.rm_playtime, 0, true);
        h.steps_until_room("rm_playtime");
        h.steps(2);
        return h.rt().first<obj_play_week>();
    }

    Harness h{drawn()};
};

TEST_P(TheWeeksChart, EachDaysMinutesStandOverTheirBarClearOfTheLineAndOfEveryOtherText) {
    eng::Graphics& gfx = h.rt().graphics();
    for (const Week& week : kWeeks) {
        for (const int limit : game::play_limits) {
            SCOPED_TRACE(::testing::PrintToString(week) + ", a daily play time of " + std::to_string(limit));
            const obj_play_week* chart = show(week, limit);
            ASSERT_NE(chart, nullptr);
            EXPECT_EQ(chart->limit_y().has_value(), limit > 0);
            std::vector<InkRect> inks;
            for (const obj_play_week::Label& l : chart->labels()) inks.push_back(ink_at(gfx, l.sprite, l.x, l.y));
            int numbers = 0;
            for (std::size_t i = 0; i < inks.size(); ++i) {
                const obj_play_week::Label& l = chart->labels()[i];
                if (l.day < 0) continue;
                ++numbers;
                const InkRect& ink = inks[i];
                const obj_play_week::Bar& bar = chart->bars()[static_cast<std::size_t>(l.day)];
                EXPECT_NEAR((ink.left + ink.right) / 2, (bar.left + bar.right) / 2, 2) << "day " << l.day;
                EXPECT_LE(ink.bottom, bar.top - kClear) << "day " << l.day << " stands over its bar";
                if (const auto line = chart->limit_y()) {
                    EXPECT_TRUE(ink.bottom <= *line - 1 - kClear || ink.top >= *line + 1 + kClear)
                        << "day " << l.day << ": " << ink << " on the line at " << *line;
                }
                for (std::size_t j = 0; j < inks.size(); ++j) {
                    if (j == i) continue;
                    EXPECT_TRUE(apart(ink, inks[j], kClear)) << "day " << l.day << ": " << ink << ", " << inks[j];
                }
            }
            int played = 0;
            for (const int m : week) played += m > 0;
            EXPECT_EQ(numbers, played) << "every day played has its minutes";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, TheWeeksChart, ::testing::Values("en", "ar", "fa", "he"),
                         [](const auto& info) { return info.param; });

}  // namespace
