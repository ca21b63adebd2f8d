// Every picture the game loads by a fixed path decodes with the engine's PNG
// reader at the size the game lays it out at, and shows something in every frame.
#include <gtest/gtest.h>

#include "engine/gfx/png.h"
#include "tests/assets/asset_folder.h"
#include "tests/assets/asset_tables.h"

namespace asset_check {
namespace {

std::uint8_t alpha(const eng::Image& image, int x, int y) {
    return image.rgba[(std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4 + 3];
}

bool shows_something(const eng::Image& image, int x0, int width) {
    for (int y = 0; y < image.height; ++y)
        for (int x = x0; x < x0 + width; ++x)
            if (alpha(image, x, y) > 0) return true;
    return false;
}

// The first opaque pixel on the outermost ring of the frame, as "x,y", or "".
std::string touched_edge(const eng::Image& image, int x0, int width) {
    for (int x = x0; x < x0 + width; ++x)
        for (int y : {0, image.height - 1})
            if (alpha(image, x, y) > 0) return std::to_string(x - x0) + "," + std::to_string(y);
    for (int y = 0; y < image.height; ++y)
        for (int x : {x0, x0 + width - 1})
            if (alpha(image, x, y) > 0) return std::to_string(x - x0) + "," + std::to_string(y);
    return "";
}

class FixedPathPictures : public ::testing::TestWithParam<Picture> {};

TEST_P(FixedPathPictures, DecodeAtTheirSizeWithSomethingInEveryFrame) {
    const Picture& need = GetParam();
    std::string error;
    const auto image = eng::gfx::read_png(asset_path(need.path), &error);
    ASSERT_TRUE(image) << need.path << ": " << error;
    ASSERT_FALSE(image->empty());
    ASSERT_EQ(image->width % need.frames, 0) << "a strip of " << need.frames << " frames";
    const int frame_width = image->width / need.frames;
    if (need.width) {
        EXPECT_EQ(frame_width, need.width);
        EXPECT_EQ(image->height, need.height);
    }
    for (int frame = 0; frame < need.frames; ++frame) {
        const int x0 = frame * frame_width;
        EXPECT_TRUE(shows_something(*image, x0, frame_width)) << "frame " << frame << " is empty";
        if (need.clear_edges) {
            EXPECT_EQ(touched_edge(*image, x0, frame_width), "") << "frame " << frame << " touches its edge";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Game, FixedPathPictures, ::testing::ValuesIn(all_pictures()),
                         [](const auto& info) { return test_name(info.param.path); });

}  // namespace
}  // namespace asset_check
