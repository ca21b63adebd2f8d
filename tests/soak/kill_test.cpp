// A few dozen starts of the real executable killed at random moments of their
// start, while they save: every record survives every kill.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/soak/kill_loop.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(KillLoop, NoKillDuringTheStartLosesARecord) {
    testing_support::TempDir dir;
    soak::KillOptions options;
    options.assets = std::filesystem::path(std::getenv("BURROW_BINARY_DIR")) / "assets";
    options.data = dir / "data";
    options.log = dir / "out.txt";
    options.starts = 30;
    options.seed = 19;
    const soak::KillResult result = soak::run_kill_loop(options);
    for (const std::string& fault : result.faults) ADD_FAILURE() << fault;
    EXPECT_EQ(result.starts, 30);
    EXPECT_GE(result.run_count, 6) << "at least the starts that were not killed counted";
    EXPECT_LE(result.run_count, 30);
}

}  // namespace
