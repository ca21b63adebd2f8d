#pragma once
// A whole game at 1920 x 1080 in the software renderer with the generated
// assets, waiting on the house screen: where the house rooms' benchmarks
// start. Only what every build of the game has, so that bench/run can
// measure an older one with the same benchmarks.
#include <filesystem>
#include <memory>

#include "tests/game/support/harness.h"

namespace room_bench {

inline testing_support::HarnessOptions full_hd() {
    testing_support::HarnessOptions o;
    o.draw = true;
    o.window_w = 1920;
    o.window_h = 1080;
    return o;
}

// BURROW_ASSETS: the build's generated asset folder, given by the benchmark's CMakeLists.txt.
inline std::unique_ptr<testing_support::Harness> on_the_house_screen(
    const testing_support::HarnessOptions& options = full_hd()) {
    auto h = std::make_unique<testing_support::Harness>(options);
    for (const auto& entry : std::filesystem::directory_iterator(BURROW_ASSETS))
        std::filesystem::create_symlink(entry.path(), h->assets() / entry.path().filename());
    h->boot();
    h->steps_until_room("rm_menu");
    h->steps(40);
    return h;
}

}  // namespace room_bench
