#pragma once
// What the house rooms' benchmarks share: the game on the house screen
// (house_screen.h), and the measure of entering a room from there (release of
// the house's sprites, loading the room, its first frame).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/support/house_screen.h"
#include "game/house/house_openings.h"
#include "game/shell/house_rooms.h"
#include "game/shell/room_goto_ext.h"

namespace room_bench {

// Into the house room (`name` in its row) as its house button goes there: the
// release room, then the room, whose camera then zooms in from the house picture.
inline void walk_in(testing_support::Harness& h, const std::string& name) {
    game::room_goto_ext(h.game(), game::house::room_of(h.game(), name), -1, true);
    h.steps_until_room(std::string(game::house::find_house_room(name)->room), 20);
}

// Each iteration enters the room and draws its first frame.
inline void enter_room(benchmark::State& state, const std::string& name) {
    auto h = on_the_house_screen();
    for (auto _ : state) {
        walk_in(*h, name);
        h->steps(1);
        state.PauseTiming();
        h->rt().room_goto(h->game().rooms.rm_menu);
        h->steps(2);
        state.ResumeTiming();
    }
}

}  // namespace room_bench
