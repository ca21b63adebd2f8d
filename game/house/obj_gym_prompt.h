#pragma once
// The hint hand: taps once where its creator put it, then removes itself.
// The creator sets the position, the depth and the mirroring (a negative scale).
#include "game/shell/game.h"

namespace game {

class obj_gym_prompt : public Object {
    ENG_OBJECT(obj_gym_prompt, Object)
public:
    static constexpr const char* file = "burrow_land/prompt/anim_help_hand.json";
    static constexpr const char* cache_name = "spr_hand_prompt";

    void on_create() override;
    void on_animation_end() override;
};

}  // namespace game
