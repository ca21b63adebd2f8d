// The house screen's music, heard in the audio trace of a headless run with
// the generated assets.
#include <gtest/gtest.h>

#include "tests/scenario/support/scenario.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(HouseMusicScenario, StartsLoopingOnTheHouseScreen) {
    testing_support::TempDir dir;
    const auto run = scenario::play(dir.path(), "wait 10\nexpect room rm_menu\nwait 20\n");
    ASSERT_EQ(run.exit_code, 0) << run.output;

    int plays = 0;
    for (const auto& line : scenario::json_lines(run.trace)) {
        if (line.value("name", "") != "snd_menu_bg") continue;
        EXPECT_EQ(line.value("ev", ""), "play") << line.dump();  // neither stopped nor ended while on the house screen
        EXPECT_TRUE(line.value("loop", false)) << line.dump();
        ++plays;
    }
    EXPECT_EQ(plays, 1);
}

}  // namespace
