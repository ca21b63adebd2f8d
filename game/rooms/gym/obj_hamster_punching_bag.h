#pragma once
// The gym's front layer, drawn in front of the hamster: the punching bag. It
// swings when tapped ("action", once; taps while it swings count but do not
// restart it) and rests in "idle"; when a swing ends on the third tap in a
// row the weight comes out beside it.
#include "game/shell/game.h"

namespace game {

class obj_hamster_punching_bag : public Object {
    ENG_OBJECT(obj_hamster_punching_bag, Object)
public:
    void on_create() override;
    void on_animation_end() override;
};

}  // namespace game
