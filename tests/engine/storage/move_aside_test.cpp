#include "engine/storage/move_aside.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/regular_file.h"
#include "tests/engine/storage/temp_folder.h"

namespace eng::storage {
namespace {

// Later loads try the kept copies latest first, so the list must stay in that order even when more than nine
// broken files are kept within one second (their names then end in -2 ... -12).
TEST(MoveAside, KeptCopiesListTheLatestFirst) {
    testing::TempFolder dir;
    const auto path = dir.path() / "setting.json";
    std::vector<std::string> kept_in_order;
    for (int n = 0; n < 12; ++n) {
        std::ofstream(path) << "broken copy " << n;
        ASSERT_TRUE(move_aside(path).has_value()) << n;
        kept_in_order.insert(kept_in_order.begin(), "broken copy " + std::to_string(n));
    }
    std::vector<std::string> listed;
    for (const auto& kept : moved_aside(path)) listed.push_back(read_regular_file(kept).value_or(""));
    EXPECT_EQ(listed, kept_in_order);
}

}  // namespace
}  // namespace eng::storage
