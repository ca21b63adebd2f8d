/*
 * Scans the items state by state to pick the one the idle hint points at, and creates and clears
 * the hands that show it.
 */
#include "game/rooms/common/item_hints.h"

namespace game {

int pick_hint_item(const std::vector<std::string>& item_status, eng::Random& random) {
    for (const char* state : {item_opened, item_closed, item_hidden}) {
        std::vector<int> items;
        for (std::size_t i = 0; i < item_status.size(); ++i)
            if (item_status[i] == state) items.push_back(static_cast<int>(i));
        // The argument is the last valid index, so three candidates pass 2; the emptiness test
        // keeps -1 from being passed.
        if (!items.empty()) return items[static_cast<std::size_t>(random.irandom(static_cast<int>(items.size()) - 1))];
    }
    return -1;
}

obj_gym_prompt& show_hint_hand(eng::Runtime& rt, double x, double y, bool flip_x, bool flip_y) {
    auto& hand = rt.create<obj_gym_prompt>(x, y, hint_hand_depth);
    if (flip_x) hand.image_xscale = -hand.image_xscale;
    if (flip_y) hand.image_yscale = -hand.image_yscale;
    return hand;
}

void remove_hint_hands(eng::Runtime& rt) {
    rt.each<obj_gym_prompt>([](obj_gym_prompt& hand) { hand.destroy(); });
}

}  // namespace game
