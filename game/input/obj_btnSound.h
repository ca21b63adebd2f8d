#pragma once
// The sound switch: frame 0 off, 1 on; its action flips the switch and saves
// the settings; switched off, every sound playing stops.
#include "game/input/obj_btn.h"

namespace game {

class obj_btnSound : public obj_btn {
    ENG_OBJECT(obj_btnSound, obj_btn)
public:
    void on_create() override;
    void on_user_event(int n) override;
};

}  // namespace game
