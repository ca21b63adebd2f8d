#pragma once
// The idle hints of the rooms whose items have hint states: the hand points
// at an item the child has not found yet, first the items in plain sight,
// then those inside furniture, then the hidden ones.
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/house/obj_gym_prompt.h"

namespace game {

inline constexpr const char* item_opened = "opened";  // in plain sight
inline constexpr const char* item_closed = "closed";  // inside furniture that opens at once
inline constexpr const char* item_hidden = "hidden";  // behind repeated taps
inline constexpr const char* item_found = "found";    // used once: never hinted again

inline constexpr double hint_hand_depth = -1000;

// One item of the first state, in the order above, that any item still has,
// chosen uniformly at random; -1 when every item is found.
int pick_hint_item(const std::vector<std::string>& item_status, eng::Random& random);

// The hint hand at a point; a flip mirrors it on that axis.
obj_gym_prompt& show_hint_hand(eng::Runtime& rt, double x, double y, bool flip_x = false, bool flip_y = false);

// Takes away every hint hand of the room.
void remove_hint_hands(eng::Runtime& rt);

}  // namespace game
