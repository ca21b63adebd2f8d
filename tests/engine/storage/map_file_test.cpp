/*
 * Opens each file of the map-file seed folder with the fixed fuzz key and file name, so a change
 * of format or key that leaves the seeds stale fails here and not unnoticed in the fuzzer.
 */
#include "engine/storage/map_file.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/regular_file.h"
#include "engine/storage/atomic_file.h"
#include "tests/engine/storage/fuzz_key.h"

namespace eng::storage {
namespace {

// The map-file fuzzer starts from these seeds; they only help it if they open.
TEST(MapFile, FuzzSeedsAreFilesThatOpen) {
    const char* source_dir = std::getenv("BURROW_SOURCE_DIR");
    ASSERT_NE(source_dir, nullptr) << "run through ctest, which sets BURROW_SOURCE_DIR";
    const auto seeds = std::filesystem::path(source_dir) / "tests/engine/storage/corpus/map_file";
    int opened = 0;
    for (const auto& entry : std::filesystem::directory_iterator(seeds)) {
        SCOPED_TRACE(entry.path().string());
        const auto bytes = read_regular_file(entry.path());
        ASSERT_TRUE(bytes);
        EXPECT_TRUE(open_map(testing::fuzz_key(), testing::fuzz_file_name, *bytes));
        ++opened;
    }
    // An empty folder would pass through the loop with nothing checked.
    EXPECT_GT(opened, 0);
}

}  // namespace
}  // namespace eng::storage
