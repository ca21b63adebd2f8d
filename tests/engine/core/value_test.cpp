/*
 * Checks that calendar dates convert to seconds since 1970 and back without loss, and that a map
 * of mixed values reads by type and can be filled up from defaults.
 */
#include <gtest/gtest.h>

#include "engine/core/value.h"

namespace {

// The cases cover the epoch itself, a leap day in a century year and the second before the epoch,
// which counts as -1.
TEST(DateTime, CivilRoundTrip) {
    struct Case {
        int y, mo, d, h, mi, s;
        std::int64_t seconds;
    };
    for (const Case& c : {Case{1970, 1, 1, 0, 0, 0, 0}, Case{2001, 6, 12, 10, 49, 15, 992342955},
                          Case{2000, 2, 29, 23, 59, 59, 951868799}, Case{1969, 12, 31, 23, 59, 59, -1},
                          Case{2026, 12, 23, 12, 0, 0, 1798027200}}) {
        const auto t = eng::DateTime::from_civil(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.seconds, c.seconds) << c.y << "-" << c.mo << "-" << c.d;
        const auto back = t.civil();
        EXPECT_EQ((std::array{back.year, back.month, back.day, back.hour, back.minute, back.second}),
                  (std::array{c.y, c.mo, c.d, c.h, c.mi, c.s}));
    }
}

TEST(ValueMap, TypedReadsAndCompletion) {
    eng::ValueMap m{{"music", 1.0}, {"lang", std::string("en")}, {"flag", true}};
    EXPECT_EQ(m.number("music"), 1);
    EXPECT_EQ(m.number("flag"), 1);
    // Text does not read as a number, so the caller's fallback comes back.
    EXPECT_EQ(m.number("lang", -3), -3);
    EXPECT_EQ(m.text("lang"), "en");
    EXPECT_TRUE(m.boolean("music"));
    EXPECT_FALSE(m.datetime("lang").has_value());

    const eng::ValueMap defaults{{"music", 0.0}, {"sound", 1.0}};
    // True means that something was added; the repeat below finds nothing lacking and returns
    // false.
    EXPECT_TRUE(m.complete_with(defaults));
    EXPECT_EQ(m.number("music"), 1);  // kept
    EXPECT_EQ(m.number("sound"), 1);  // added
    EXPECT_FALSE(m.complete_with(defaults));
}

}  // namespace
