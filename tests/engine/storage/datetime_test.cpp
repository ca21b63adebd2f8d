#include <gtest/gtest.h>

#include "engine/core/value.h"

namespace eng {
namespace {

struct CivilCase {
    int year, month, day, hour, minute, second;
    std::int64_t seconds;
};

// Expected seconds computed independently (UTC epoch seconds).
const CivilCase civil_cases[] = {
    {1970, 1, 1, 0, 0, 0, 0},
    {2001, 6, 12, 10, 49, 15, 992342955},   // the default of "last_showFlex"
    {2000, 2, 29, 12, 0, 0, 951825600},     // leap day of a century divisible by 400
    {2024, 2, 29, 23, 59, 59, 1709251199},  // last second of a leap day
    {2100, 3, 1, 0, 0, 0, 4107542400},      // 2100 has no 29 February
    {1969, 12, 31, 23, 59, 59, -1},         // one second before 1970
    {1960, 2, 29, 6, 30, 0, -310498200},    // leap day before 1970
    {1900, 3, 1, 0, 0, 0, -2203891200},     // 1900 has no 29 February
    {1600, 2, 29, 0, 0, 1, -11670998399},   // before the era boundary of 400 years
};

TEST(DateTime, FromCivilAndBack) {
    for (const auto& c : civil_cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute
                                        << ":" << c.second);
        const DateTime t = DateTime::from_civil(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(t.seconds, c.seconds);
        const DateTime::Civil back = t.civil();
        EXPECT_EQ(back.year, c.year);
        EXPECT_EQ(back.month, c.month);
        EXPECT_EQ(back.day, c.day);
        EXPECT_EQ(back.hour, c.hour);
        EXPECT_EQ(back.minute, c.minute);
        EXPECT_EQ(back.second, c.second);
    }
}

}  // namespace
}  // namespace eng
