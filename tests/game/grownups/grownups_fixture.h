#pragma once
// A drawn game on the house screen with the art of the grown-ups' screens
// (the gate's panel and answers, the room's board and plates, the age gate's
// pictures, the dialogs' art), at the reference size, so that a touch at room
// coordinates lands on what is drawn there.
#include <string>

#include "game/shell/game.h"
#include "tests/game/house/house_fixture.h"

namespace grownups_testing {

using house_testing::generated_assets;
using testing_support::Harness;
namespace fs = std::filesystem;

inline void copy_grownup_art(const fs::path& assets) {
    house_testing::copy_house_art(assets);
    for (const char* dir : {"UI", "menu", "lang"}) {
        fs::create_directories(assets / dir);
        fs::copy(generated_assets() / dir, assets / dir,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
}

// A drawn game at 1024 x 575 (room units are pixels), not yet booted.
inline testing_support::HarnessOptions drawn(eng::platform::Os os = eng::platform::Os::desktop) {
    testing_support::HarnessOptions o = house_testing::window(1024, 575, true);
    o.os = os;
    return o;
}

// Boots into the house screen and waits until its fade-in is over.
inline void enter_house(Harness& h) {
    copy_grownup_art(h.assets());
    h.boot();
    if (h.asset_copy.post) h.asset_copy.finish();  // Android waits for its assets
    h.steps_until_room("rm_menu");
    h.steps(eng::Runtime::game_speed);
}

// A button's press and the eight frames of its dip, after which it has acted.
inline void press_button(Harness& h, double x, double y) {
    h.tap(x, y);
    h.steps(10);
}

// Where the house screen's lock button stands.
inline constexpr double kLockX = 50, kLockY = 50;

}  // namespace grownups_testing
