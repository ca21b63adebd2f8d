// A kitchen whose furniture skeleton cannot be loaded plays on with the fake
// skeleton, and its complaint is written once, not once a step.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "tests/game/support/harness.h"

namespace {

using testing_support::Harness;
namespace fs = std::filesystem;

TEST(KitchenArt, ABrokenFurnitureSkeletonIsLoggedOnce) {
    Harness h;
    const fs::path generated = fs::path(std::getenv("BURROW_BINARY_DIR")) / "assets";
    for (const auto& entry : fs::directory_iterator(generated))
        fs::create_symlink(entry.path(), h.assets() / entry.path().filename());
    // The data folder's file wins over the asset of the same name.
    fs::create_directories(h.data() / "burrow_land/kitchen");
    std::ofstream(h.data() / "burrow_land/kitchen/hamster_kitchen.json") << "{ a skeleton cut short";
    h.boot();
    h.steps_until_room("rm_menu");
    h.rt().room_goto(h.game().rooms.rm_hamster_kitchen);
    eng::log::Capture capture;
    h.steps(20 * eng::Runtime::game_speed);
    EXPECT_EQ(h.room(), "rm_hamster_kitchen");
    EXPECT_EQ(capture.count("kitchen track 0 has no animation"), 1);
    eng::log::flush_repeats();
    EXPECT_EQ(capture.count("kitchen track 0 has no animation"), 2);
    EXPECT_EQ(capture.count("more times]"), 1) << "the count of the repeats";
}

}  // namespace
