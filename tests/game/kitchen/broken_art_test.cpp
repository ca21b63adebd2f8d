// A kitchen whose furniture skeleton cannot be loaded plays on with the fake
// skeleton, and no complaint is written once a step: every line once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include "tests/game/support/harness.h"

namespace {

using testing_support::Harness;
namespace fs = std::filesystem;

TEST(KitchenArt, ABrokenFurnitureSkeletonFloodsNoLog) {
    Harness h;
    const fs::path generated = fs::path(std::getenv("BURROW_BINARY_DIR")) / "assets";
    for (const auto& entry : fs::directory_iterator(generated))
        fs::create_symlink(entry.path(), h.assets() / entry.path().filename());
    // The data folder's file wins over the asset of the same name.
    fs::create_directories(h.data() / "burrow_land/kitchen");
    std::ofstream(h.data() / "burrow_land/kitchen/hamster_kitchen.json") << "{ a skeleton cut short";
    h.boot();
    h.steps_until_room("rm_menu");
    eng::log::Capture capture;
    h.rt().room_goto(h.rt().find_room("rm_hamster_kitchen"));
    h.steps(20 * eng::Runtime::game_speed);
    EXPECT_EQ(h.room(), "rm_hamster_kitchen");
    EXPECT_GE(capture.count("hamster_kitchen.json"), 1) << "the broken file is named";
    std::set<std::string> seen;
    for (const std::string& line : capture.lines()) EXPECT_TRUE(seen.insert(line).second) << line;
}

}  // namespace
