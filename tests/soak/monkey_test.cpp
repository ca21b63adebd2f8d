// A few game-minutes of the monkey in every room, with the generated assets:
// no crash, no sanitizer report, no lost record, every room played, and every
// house room answering a tap on its pieces all along.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/soak/monkey.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(Monkey, PlaysEveryRoomWithoutLosingARecord) {
    testing_support::TempDir dir;
    soak::MonkeyOptions options;
    options.assets = std::filesystem::path(std::getenv("BURROW_BINARY_DIR")) / "assets";
    options.data = dir / "data";
    options.seed = 19;
    options.seconds_per_room = 15;
    options.game_minutes = 3;
    options.window_w = 320;  // a small picture: drawing costs most under the sanitizers
    options.window_h = 180;
    const soak::MonkeyResult result = soak::run_monkey(options);
    EXPECT_TRUE(result.faults.empty()) << result.faults.front();
    EXPECT_TRUE(result.playable.count("rm_menu"));
    for (const std::string& room : result.playable) {
        EXPECT_TRUE(result.rooms.count(room)) << room << " was never played";
        // Each house room was asked again and again whether it still answers.
        if (room.starts_with("rm_hamster_")) {
            const auto answered = result.answered.find(room);
            EXPECT_GT(answered == result.answered.end() ? 0 : answered->second, 0) << room;
        }
    }
}

}  // namespace
