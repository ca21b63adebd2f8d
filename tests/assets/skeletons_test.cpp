// Every skeleton the game loads by a fixed path loads with the engine's loader,
// its atlas pages decode at the atlas's size, and it has every animation, bone
// and slot that the game names.
#include <gtest/gtest.h>

#include "engine/gfx/png.h"
#include "tests/assets/asset_folder.h"
#include "tests/assets/asset_tables.h"
#include "tests/assets/skeleton_needs.h"

namespace asset_check {
namespace {

class FixedPathSkeletons : public ::testing::TestWithParam<Skeleton> {};

TEST_P(FixedPathSkeletons, LoadWithEveryNameTheGameUses) {
    const Skeleton& need = GetParam();
    const eng::skel::LoadResult loaded = eng::skel::load_skeleton_files(need.path, asset_files());
    // Stops here on failure, since the checks below read the loaded data.
    ASSERT_TRUE(loaded) << need.path << ": " << loaded.error;
    // Comparing with an empty list, rather than asking whether the result is empty, makes a
    // failure print the unmet needs themselves.
    EXPECT_EQ(unmet_needs(*loaded.data, need), std::vector<std::string>{});
    // With no pages the loop below would check nothing and still pass.
    ASSERT_FALSE(loaded.data->pages.empty());
    for (const eng::skel::AtlasPage& page : loaded.data->pages) {
        std::string error;
        const auto image = eng::gfx::read_png(asset_path(page.path), &error);
        ASSERT_TRUE(image) << page.path << ": " << error;
        EXPECT_EQ(image->width, page.width) << page.path;
        EXPECT_EQ(image->height, page.height) << page.path;
    }
}

INSTANTIATE_TEST_SUITE_P(Game, FixedPathSkeletons, ::testing::ValuesIn(all_skeletons()),
                         [](const auto& info) { return test_name(info.param.path); });

TEST(SkeletonNeeds, NameEverythingASkeletonLacksOrHasTooShort) {
    const auto loaded = eng::skel::load_skeleton_files("burrow_land/prompt/anim_help_hand.json", asset_files());
    ASSERT_TRUE(loaded) << loaded.error;
    const Skeleton need{.path = "burrow_land/prompt/anim_help_hand.json",
                        .animations = {{"action_0", 0.2}, {"action_0", 600}, {"wave", 0}},
                        .bones = {"hand", "elbow"},
                        .slots = {"hand", "sleeve"}};
    // The order counts too: animations, then bones, then slots, each in the order of the row.
    EXPECT_EQ(unmet_needs(*loaded.data, need),
              (std::vector<std::string>{"animation action_0 shorter than 600 s", "animation wave missing",
                                        "bone elbow missing", "slot sleeve missing"}));
}

}  // namespace
}  // namespace asset_check
