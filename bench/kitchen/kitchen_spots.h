#pragma once
// Where a child plays in the kitchen: every piece of furniture, tapped in its
// middle, then its food dragged from where it lies (or the piece's middle when
// it holds none) to the hamster's mouth. From the kitchen's own table, placed
// where its environment stands.
#include <vector>

#include "bench/support/busy_minute.h"
#include "game/rooms/kitchen/kitchen_layout.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_environment.h"

namespace kitchen_bench {

inline constexpr room_bench::Spot mouth{562, 397};

inline std::vector<room_bench::Turn> turns(testing_support::Harness& h) {
    const auto& env = *h.rt().first<game::obj_hamster_kitchen_environment>();
    std::vector<room_bench::Turn> out;
    for (const game::kitchen::FurnitureSlot& s : game::kitchen::furniture_slots) {
        const room_bench::Spot middle{env.x + (s.left + s.right) / 2, env.y + (s.top + s.bottom) / 2};
        room_bench::Spot food = middle;
        if (s.food != game::kitchen::no_food) {
            const game::kitchen::Food& f = game::kitchen::foods[static_cast<std::size_t>(s.food)];
            food = {env.x + f.dx, env.y + f.dy};
        }
        out.push_back({middle, food});
    }
    return out;
}

}  // namespace kitchen_bench
