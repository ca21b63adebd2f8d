#pragma once
// The animated coming-soon sign in the fifth opening of the house: a tap on
// the signboard while it sways makes it hammer once.
#include "game/input/mtObj.h"

namespace game {

class obj_hamster_coming_soon : public mtObj {
    ENG_OBJECT(obj_hamster_coming_soon, mtObj)
public:
    static constexpr int idle_start_frames = 140;  // idle starts at any of its first 140 frames

    void on_create() override;
    void on_global_pressed() override;
    void on_animation_end() override;
};

}  // namespace game
