#pragma once
// The hint states of a room's items and the choice of the next one the hint
// hand points at: first the items in plain sight, then those inside
// furniture, then the hidden ones.
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/house/obj_gym_prompt.h"
#include "game/rooms/common/hint_spot.h"

namespace game {

inline constexpr const char* item_opened = "opened";  // in plain sight
inline constexpr const char* item_closed = "closed";  // inside furniture that opens at once
inline constexpr const char* item_hidden = "hidden";  // behind repeated taps
inline constexpr const char* item_found = "found";    // used once: never hinted again

// The state an item starts in.
const char* first_state(HintTier tier);

// How the hidden items are taken: one at random, or the last of the table
// that is still hidden (the kitchen's window, box and flowerpot, from the end).
enum class HiddenOrder { at_random, from_the_last };

// One item of the first state, in the order above, that any item still has:
// chosen uniformly at random (the hidden ones as `hidden` says); -1 when every
// item is found.
int pick_hint_item(const std::vector<std::string>& item_status, eng::Random& random,
                   HiddenOrder hidden = HiddenOrder::at_random);

// Takes away every hint hand of the room, the kitchen's tap hint among them.
void remove_hint_hands(eng::Runtime& rt);

}  // namespace game
