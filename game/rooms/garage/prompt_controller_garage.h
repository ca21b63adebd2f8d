#pragma once
// The garage's idle hints: after 7 seconds without a tap on a piece, while
// the hamster is idle, the hand taps on an item not found yet: first the five
// in plain sight, then those inside furniture, last the one behind the hatch.
// Near the floor and the right-hand wall the hand is mirrored so that it
// stays on the screen (the items' table says where).
#include "game/rooms/common/obj_hamster_item_prompt.h"

namespace game {

class prompt_controller_garage : public obj_hamster_item_prompt {
    ENG_OBJECT(prompt_controller_garage, obj_hamster_item_prompt)
public:
    prompt_controller_garage();
};

}  // namespace game
