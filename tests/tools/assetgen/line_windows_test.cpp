// The voice lines said while the hamster acts fit their actions: the check
// the voice generators run on every line they speak.
#include <gtest/gtest.h>

#include <stdexcept>

#include "tools/assetgen/rooms/attic/attic_art.h"
#include "tools/assetgen/rooms/garage/garage_art.h"
#include "tools/assetgen/rooms/gym/gym_art.h"
#include "tools/assetgen/rooms/kitchen/kitchen_art.h"
#include "tools/assetgen/voice/line_windows.h"

namespace {

using namespace assetgen;

voice::VoiceLine line(const std::string& name) {
    voice::VoiceLine l;
    l.name = l.pack_name = name;
    l.source = "test.txt:1";
    return l;
}

TEST(LineWindows, ALineLongerThanWhatItsActionLeavesStopsTheGenerator) {
    struct Case {
        const char* line;
        double leaves;  // the seconds its action leaves it
    };
    const double inkwell_from = game::attic::inkwell_voice_frame / 30.0;
    const game::garage::Item& bat = game::garage::items[0];
    for (const Case& c :
         {Case{"item_2", attic::kActionSeconds[1]},  // the camera, from the action's start
          Case{"item_6", attic::kActionSeconds[6] - inkwell_from},
          Case{bat.voice, garage::kActionSeconds[0] - bat.voice_frame / 30.0},
          Case{"tablet_sport_hamster_fitball", gym::kActionSeconds[1]},
          Case{"g9_tasty_3", kitchen::meal_seconds(game::kitchen::Taste::tasty) - kitchen::kVerdictAt}}) {
        SCOPED_TRACE(c.line);
        EXPECT_NO_THROW(voice::check_line_fits(line(c.line), "de", c.leaves - 0.01));
        try {
            voice::check_line_fits(line(c.line), "de", c.leaves + 0.01);
            ADD_FAILURE() << "no complaint";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("test.txt:1"), std::string::npos) << message;
            EXPECT_NE(message.find(" in de "), std::string::npos) << message;
        }
    }
    // A line said at no action may be as long as it likes.
    EXPECT_NO_THROW(voice::check_line_fits(line("attic_welcome_1"), "de", 60));
}

}  // namespace
