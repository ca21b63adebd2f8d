/*
 * Compares a rendered image with a stored PNG channel by channel, or overwrites the PNG when
 * updating is switched on. The outcome is a gtest assertion result, so a mismatch reports its
 * extent, its worst difference and its first place.
 */
#include "tests/support/reference_image.h"

#include <cstdlib>
#include <filesystem>

#include "engine/gfx/png.h"

namespace testing_support {

::testing::AssertionResult matches_reference_png(const eng::Image& actual, const std::string& reference,
                                                 int tolerance) {
    // Without the variable the reference is looked up from the working directory.
    const char* root = std::getenv("BURROW_SOURCE_DIR");
    const std::string path = std::string(root ? root : ".") + "/" + reference;
    const char* update = std::getenv("BURROW_UPDATE_REFERENCES");
    if (update && std::string(update) == "1") {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        if (!eng::gfx::write_png(actual, path)) return ::testing::AssertionFailure() << "cannot write " << path;
        return ::testing::AssertionSuccess() << "wrote " << path;
    }
    const auto expected = eng::gfx::read_png(path);
    if (!expected) return ::testing::AssertionFailure() << "no reference " << path;
    // Equal sizes must be settled first, because the loop below uses one index for both pixel
    // arrays.
    if (expected->width != actual.width || expected->height != actual.height) {
        return ::testing::AssertionFailure() << "size " << actual.width << "x" << actual.height << ", reference "
                                             << expected->width << "x" << expected->height;
    }
    int differing = 0, worst = 0, first = -1;
    for (std::size_t i = 0; i < actual.rgba.size(); ++i) {
        const int d = std::abs(static_cast<int>(actual.rgba[i]) - static_cast<int>(expected->rgba[i]));
        // With a tolerance of 2, values 100 and 102 match while 100 and 103 differ.
        if (d > tolerance) {
            // Four channel values make a pixel: in a picture 320 wide, index 5130 is pixel 1282,
            // reported as 2,4.
            if (first < 0) first = static_cast<int>(i / 4);
            ++differing;
            worst = std::max(worst, d);
        }
    }
    if (differing == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " channel values differ from " << reference << " (worst by "
                                         << worst << ", first at pixel " << first % actual.width << ","
                                         << first / actual.width << ")";
}

}  // namespace testing_support
