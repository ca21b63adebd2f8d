// The pace of a window's steps on a clock of the test's: 30 steps a second
// whatever a drawn frame costs, late frames dropped a few at a time.
#include <gtest/gtest.h>

#include "apps/burrowland/frame_pacing.h"

namespace app {
namespace {

using namespace std::chrono_literals;

// A game whose drawn frames cost `drawn` and whose dropped ones cost 1 ms, for `seconds` of its clock.
FramePacing::Report play(std::chrono::milliseconds drawn, int seconds, int* most_in_a_row = nullptr) {
    PaceClock::time_point now{};
    PaceClock clock{[&] { return now; }, [&](PaceClock::time_point t) { now = std::max(now, t); }};
    FramePacing pacing(true, clock);
    std::int64_t shown = 0;
    int in_a_row = 0;
    while (now < PaceClock::time_point{} + std::chrono::seconds(seconds)) {
        const bool draws = pacing.draws_next();
        now += draws ? std::chrono::duration_cast<std::chrono::steady_clock::duration>(drawn) : 1ms;
        shown += draws;
        in_a_row = draws ? 0 : in_a_row + 1;
        if (most_in_a_row) *most_in_a_row = std::max(*most_in_a_row, in_a_row);
        pacing.stepped(shown);
    }
    return pacing.report();
}

TEST(FramePacing, ACheapFrameIsDrawnEveryStep) {
    const FramePacing::Report r = play(5ms, 10);
    EXPECT_NEAR(static_cast<double>(r.steps) / r.seconds, 30, 0.2);
    EXPECT_EQ(r.dropped, 0);
    EXPECT_NEAR(r.longest_gap_ms, 1000.0 / 30, 1);
}

TEST(FramePacing, StepsKeepTheirPaceWhenDrawingCostsMoreThanAStep) {
    int most_in_a_row = 0;
    const FramePacing::Report r = play(70ms, 10, &most_in_a_row);
    EXPECT_NEAR(static_cast<double>(r.steps) / r.seconds, 30, 0.5) << "the game's time does not slow";
    EXPECT_GT(r.dropped, r.steps / 2);
    EXPECT_LE(most_in_a_row, 4) << "the picture keeps moving";
    EXPECT_GT(r.shown, 10 * 5);
}

TEST(FramePacing, AStallStartsTheClockAgainInsteadOfRacingToCatchUp) {
    PaceClock::time_point now{};
    PaceClock clock{[&] { return now; }, [&](PaceClock::time_point t) { now = std::max(now, t); }};
    FramePacing pacing(true, clock);
    pacing.draws_next();
    now += 2s;  // the machine was asleep
    pacing.stepped(1);
    EXPECT_TRUE(pacing.draws_next()) << "the next step is on time again";
}

}  // namespace
}  // namespace app
