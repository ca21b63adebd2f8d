/*
 * Checks that a line logged over and over is written once, while its repeats are held back and
 * counted. The count comes out when the line returns after a quiet time, when other lines crowd it
 * out, or on a flush. Each test hands in its own times, so nothing waits for a real clock.
 */
#include "engine/core/log_repeats.h"

#include <gtest/gtest.h>

namespace {

using eng::log::RepeatFilter;
using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

TEST(LogRepeats, ALineEveryStepIsWrittenOnceWithItsCount) {
    RepeatFilter filter(10s);
    const auto start = RepeatFilter::Clock::time_point{};
    EXPECT_EQ(filter.pass("track 0 has no animation", start), Lines{"track 0 has no animation"});
    // The steps span almost 20 seconds, twice the window, yet each repeat comes soon after the
    // last, so the burst goes on. The other line passes at steps 50 to 550, 11 times: one written,
    // 10 counted.
    for (int step = 1; step < 600; ++step) {
        EXPECT_TRUE(filter.pass("track 0 has no animation", start + step * 33ms).empty());
        if (step % 50 == 0) {
            EXPECT_EQ(filter.pass("another line", start + step * 33ms).size(), step == 50 ? 1u : 0u);
        }
    }
    EXPECT_EQ(filter.flush(), (Lines{RepeatFilter::count_line("another line", 10),
                                     RepeatFilter::count_line("track 0 has no animation", 599)}));
    EXPECT_EQ(filter.flush(), Lines{}) << "a flush ends the bursts";
}

TEST(LogRepeats, ALineBackAfterAQuietWhileIsWrittenAgain) {
    RepeatFilter filter(10s);
    const auto start = RepeatFilter::Clock::time_point{};
    filter.pass("a", start);
    filter.pass("a", start + 1s);
    // The gap is measured from the last repeat: 12 - 1 = 11 seconds, over the 10 allowed.
    EXPECT_EQ(filter.pass("a", start + 12s), (Lines{RepeatFilter::count_line("a", 1), "a"}));
    EXPECT_EQ(filter.pass("a", start + 30s), Lines{"a"}) << "no repeats, no count";
}

TEST(LogRepeats, ALineCrowdedOutOfMemoryReportsItsCount) {
    RepeatFilter filter(10s, 2);
    const auto now = RepeatFilter::Clock::time_point{};
    filter.pass("a", now);
    filter.pass("a", now);
    filter.pass("b", now);
    // There is room for two lines, so c pushes out a, the oldest.
    EXPECT_EQ(filter.pass("c", now), (Lines{RepeatFilter::count_line("a", 1), "c"}));
    EXPECT_EQ(filter.pass("a", now), Lines{"a"}) << "forgotten, so new again";
}

}  // namespace
