#pragma once
// The kitchen's tap hint: a hand that taps once on a piece of furniture not
// opened yet, the hidden pieces (window, box in the cupboard, flowerpot) only
// when every other piece has been opened. Created just outside the view; it
// moves itself to its target and goes when its tap ends.
#include "game/shell/game.h"

namespace game {

class obj_hamster_kitchen_prompt : public Object {
    ENG_OBJECT(obj_hamster_kitchen_prompt, Object)
public:
    void on_create() override;
    void on_animation_end() override;
};

}  // namespace game
