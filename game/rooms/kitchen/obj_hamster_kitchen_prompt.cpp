/*
 * Chooses a target once, at creation: a random closed slot among the ordinary pieces, or else a
 * closed one from prompt_close_hiden_obj. Slot positions are relative to the environment instance,
 * so its x and y are added to them. Without an environment the hand stays where it was created.
 * The end of action_0 destroys it.
 */
#include "game/rooms/kitchen/obj_hamster_kitchen_prompt.h"

#include <algorithm>
#include <vector>

#include "game/house/obj_gym_prompt.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_environment.h"
#include "game/shell/load_sprite.h"

namespace game {

namespace {

// The foods of the hidden pieces, hinted only after everything else.
constexpr std::array<int, 3> hidden_foods{6, 18, 8};
constexpr int food_onion = 3;  // low in the oven: the hand comes from above

struct Candidate {
    double x, y;
    int food;
};

// The middle of the slot's rectangle, still relative to the environment: edges 100 and 300 give
// (300 - 100) / 2 + 100 = 200.
Candidate centre(int slot) {
    const kitchen::FurnitureSlot& s = kitchen::furniture_slots[static_cast<std::size_t>(slot)];
    return {(s.right - s.left) / 2 + s.left, (s.bottom - s.top) / 2 + s.top, s.food};
}

}  // namespace

void obj_hamster_kitchen_prompt::on_create() {
    sprite_index = loadSprite(game(), obj_gym_prompt::file, obj_gym_prompt::cache_name);
    skeleton_animation_set("action_0", 0, false);
    runtime().random().randomize(eng::Clock::ticks_us());
    const obj_hamster_kitchen_environment* env = runtime().first<obj_hamster_kitchen_environment>();
    if (!env) return;

    std::vector<Candidate> list_coord;
    for (int i = 0; i < kitchen::slot_count; ++i) {
        const Candidate c = centre(i);
        // Hidden foods are skipped even while closed, so an empty list means that every ordinary
        // piece is open.
        if (std::find(hidden_foods.begin(), hidden_foods.end(), c.food) != hidden_foods.end()) continue;
        if (!env->was_opened[static_cast<std::size_t>(i)]) list_coord.push_back(c);
    }
    if (!list_coord.empty()) {
        // The bound is the last index, size - 1, which would be -1 for an empty list; hence the
        // check before it.
        const Candidate& c =
            list_coord[static_cast<std::size_t>(runtime().random().irandom(static_cast<int>(list_coord.size()) - 1))];
        x = env->x + c.x;
        y = env->y + c.y;
        if (c.food == food_onion) image_yscale *= -1;
        return;
    }
    // The last hidden piece still closed wins; with none the hand stays out of sight.
    for (const int slot : kitchen::prompt_close_hiden_obj) {
        if (env->was_opened[static_cast<std::size_t>(slot)]) continue;
        const Candidate c = centre(slot);
        x = env->x + c.x;
        y = env->y + c.y;
    }
}

void obj_hamster_kitchen_prompt::on_animation_end() {
    if (skeleton_animation_get() == "action_0") destroy();
}

}  // namespace game
