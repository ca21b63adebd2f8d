#pragma once
// What the house rooms' benchmarks share: a whole game at 1920 x 1080 in the
// software renderer with the generated assets, waiting on the house screen,
// and the measure of entering a room from there (release of the house's
// sprites, loading the room, its first frame).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game/house/house_openings.h"
#include "game/shell/room_goto_ext.h"
#include "tests/game/support/harness.h"

namespace room_bench {

namespace fs = std::filesystem;

// BURROW_ASSETS: the build's generated asset folder, given by the benchmark's CMakeLists.txt.
inline std::unique_ptr<testing_support::Harness> on_the_house_screen() {
    testing_support::HarnessOptions o;
    o.draw = true;
    o.window_w = 1920;
    o.window_h = 1080;
    auto h = std::make_unique<testing_support::Harness>(o);
    for (const auto& entry : fs::directory_iterator(BURROW_ASSETS))
        fs::create_symlink(entry.path(), h->assets() / entry.path().filename());
    h->boot();
    h->steps_until_room("rm_menu");
    h->steps(40);
    return h;
}

// Each iteration enters the room (`name` in the table of house rooms) and draws its first frame.
inline void enter_room(benchmark::State& state, const std::string& name) {
    auto h = on_the_house_screen();
    const std::string room(game::house::find_house_room(name)->room);
    for (auto _ : state) {
        game::room_goto_ext(h->game(), game::house::room_of(h->game(), name), -1, true);
        h->steps_until_room(room, 20);
        h->steps(1);
        state.PauseTiming();
        h->rt().room_goto(h->game().rooms.rm_menu);
        h->steps(2);
        state.ResumeTiming();
    }
}

}  // namespace room_bench
