#pragma once
// The music switch: frame 0 off, 1 on; its action flips the switch, saves the
// settings and stops every music, or starts the current screen's own.
#include "game/input/obj_btn.h"

namespace game {

class obj_btnMusic : public obj_btn {
    ENG_OBJECT(obj_btnMusic, obj_btn)
public:
    void on_create() override;
    void on_user_event(int n) override;
};

}  // namespace game
