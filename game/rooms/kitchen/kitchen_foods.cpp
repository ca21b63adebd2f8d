#include "game/rooms/kitchen/kitchen_foods.h"

#include "game/rooms/kitchen/kitchen_layout.h"

namespace game {

namespace {

bool known(int food) { return food >= 0 && food < kitchen::food_count; }

}  // namespace

std::string switch_food(int food) { return known(food) ? kitchen::foods[static_cast<std::size_t>(food)].line : ""; }

std::string switch_food_tasty(int food, eng::Random& random) {
    if (!known(food)) return "";
    switch (kitchen::foods[static_cast<std::size_t>(food)].taste) {
        case kitchen::Taste::tasty:
            return kitchen::tasty_lines[static_cast<std::size_t>(
                random.irandom(static_cast<int>(kitchen::tasty_lines.size()) - 1))];
        case kitchen::Taste::not_tasty: return kitchen::not_tasty_line;
        case kitchen::Taste::spoiled: return kitchen::spoiled_line;
    }
    return "";
}

}  // namespace game
