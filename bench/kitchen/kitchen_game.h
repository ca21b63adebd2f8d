#pragma once
// The kitchen benchmarks' ways into the kitchen and around it, from the game
// on the house screen (bench/support/house_screen.h).
#include "bench/support/house_screen.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_environment.h"
#include "game/shell/room_goto_ext.h"

namespace kitchen_bench {

using testing_support::Harness;

// As the house screen's kitchen button goes there: the release room, then the kitchen.
inline void into_the_kitchen(Harness& h) {
    game::room_goto_ext(h.game(), h.rt().find_room("rm_hamster_kitchen"), -1, true);
    h.steps_until_room("rm_hamster_kitchen", 20);
}

// Into the kitchen and past its zoom.
inline void settled_in_the_kitchen(Harness& h) {
    into_the_kitchen(h);
    for (int i = 0; i < 200 && (i < 30 || h.g().is_zooming); ++i) h.steps(1);
}

// Every piece on the move: each track opening or closing in turn.
inline void move_every_piece(Harness& h) {
    auto& env = *h.rt().first<game::obj_hamster_kitchen_environment>();
    for (int i = 0; i < game::kitchen::slot_count; ++i)
        env.skeleton_animation_set(std::to_string(i) + "_open_idle", i, true);
}

}  // namespace kitchen_bench
