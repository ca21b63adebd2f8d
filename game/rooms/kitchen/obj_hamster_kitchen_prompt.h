#pragma once
// The kitchen's tap hint: the shared hint hand, which taps once where the
// kitchen's hints put it and goes when its tap ends.
#include "game/house/obj_gym_prompt.h"

namespace game {

class obj_hamster_kitchen_prompt : public obj_gym_prompt {
    ENG_OBJECT(obj_hamster_kitchen_prompt, obj_gym_prompt)
public:
    // The hand; the random generator is seeded from the clock (a fixed seed stays).
    void on_create() override;
};

}  // namespace game
