#pragma once
// A silent button: the same dip and action as obj_btn, but no click, and it
// neither freezes itself nor holds the other buttons back.
#include "game/input/obj_btn_base.h"

namespace game {

class obj_btn_text : public obj_btn_base {
    ENG_OBJECT(obj_btn_text, obj_btn_base)
public:
    void on_pressed() override {
        if (btn_pos == 0) start_dip();
    }
};

}  // namespace game
