#include "game/rooms/kitchen/kitchen_foods.h"

#include <array>

namespace game {

namespace {

enum class Taste { tasty, not_tasty, spoiled };

struct Food {
    const char* name_line;
    Taste taste;
};

constexpr std::array<Food, 20> foods{{
    {"g9_burger", Taste::tasty},     {"g9_sausage", Taste::tasty},  {"g9_milkshake", Taste::tasty},
    {"g9_onion", Taste::not_tasty},  {"g9_cucumber", Taste::tasty}, {"g9_maize", Taste::tasty},
    {"g9_pepper", Taste::not_tasty}, {"g9_sushi", Taste::tasty},    {"g9_tomato", Taste::tasty},
    {"g9_tea", Taste::tasty},        {"g9_fish", Taste::spoiled},   {"g9_milk", Taste::tasty},
    {"g9_eggs", Taste::tasty},       {"g9_pizza", Taste::tasty},    {"g9_jelly", Taste::tasty},
    {"g9_cake", Taste::tasty},       {"g9_steak", Taste::tasty},    {"g9_icecream", Taste::tasty},
    {"g9_lemon", Taste::not_tasty},  {"g9_cheese", Taste::spoiled},
}};

constexpr std::array<const char*, 3> tasty_lines{"g9_tasty", "g9_tasty_2", "g9_tasty_3"};

bool known(int food) { return food >= 0 && food < static_cast<int>(foods.size()); }

}  // namespace

std::string switch_food(int food) { return known(food) ? foods[static_cast<std::size_t>(food)].name_line : ""; }

std::string switch_food_tasty(int food, eng::Random& random) {
    if (!known(food)) return "";
    switch (foods[static_cast<std::size_t>(food)].taste) {
        case Taste::tasty: return tasty_lines[static_cast<std::size_t>(random.irandom(2))];
        case Taste::not_tasty: return "g9_nottasty";
        case Taste::spoiled: return "g9_spoild";
    }
    return "";
}

}  // namespace game
