#include "game/rooms/common/item_hints.h"

namespace game {

const char* first_state(HintTier tier) {
    switch (tier) {
        case HintTier::opened: return item_opened;
        case HintTier::closed: return item_closed;
        case HintTier::hidden: return item_hidden;
    }
    return item_found;
}

int pick_hint_item(const std::vector<std::string>& item_status, eng::Random& random, HiddenOrder hidden) {
    for (const char* state : {item_opened, item_closed, item_hidden}) {
        std::vector<int> items;
        for (std::size_t i = 0; i < item_status.size(); ++i)
            if (item_status[i] == state) items.push_back(static_cast<int>(i));
        if (items.empty()) continue;
        if (state == item_hidden && hidden == HiddenOrder::from_the_last) return items.back();
        return items[static_cast<std::size_t>(random.irandom(static_cast<int>(items.size()) - 1))];
    }
    return -1;
}

void remove_hint_hands(eng::Runtime& rt) {
    rt.each<obj_gym_prompt>([](obj_gym_prompt& hand) { hand.destroy(); });
}

}  // namespace game
