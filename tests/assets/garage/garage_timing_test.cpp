// The garage's actions and their sounds fit together: each action lasts until
// its English line, spoken from its frame on, is over, so the hamster does not
// stand idle mid-sentence; and each item's effect ends before its action, so
// the same item handed over again sounds again (effects do not overlap).
#include <gtest/gtest.h>

#include "game/rooms/garage/garage_layout.h"
#include "tests/assets/asset_folder.h"
#include "tests/assets/sound_measure.h"

namespace asset_check {
namespace {

using namespace game::garage;

double seconds_of(const std::string& rel) {
    std::string error;
    const auto sound = decode_sound(asset_path(rel), error);
    EXPECT_TRUE(sound) << rel << ": " << error;
    return sound ? sound->seconds() : 0;
}

TEST(GarageTiming, EachActionOutlastsItsLineAndItsEffect) {
    const auto loaded =
        eng::skel::load_skeleton_files(std::string("burrow_land/garage/") + hamster_file, asset_files());
    ASSERT_TRUE(loaded) << loaded.error;
    for (int n = 0; n < item_count; ++n) {
        const Item& item = items[static_cast<std::size_t>(n)];
        const int index = loaded.data->find_animation("action_" + std::to_string(n));
        ASSERT_GE(index, 0) << n;
        const double action = loaded.data->animations[static_cast<std::size_t>(index)].duration;
        const double line = seconds_of(std::string("sound/") + item.voice + ".ogg");
        const double effect = seconds_of(std::string("burrow_land/garage/sound/") + item.effect + ".ogg");
        EXPECT_GE(action, item.voice_frame / 30.0 + line) << "action_" << n << " ends before " << item.voice;
        EXPECT_LT(effect, action) << item.effect;
    }
}

}  // namespace
}  // namespace asset_check
