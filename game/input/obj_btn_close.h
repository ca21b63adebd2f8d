#pragma once
// A close button: its action runs user event `ev` of the instance `obj`.
#include "game/input/obj_btn.h"

namespace game {

class obj_btn_close : public obj_btn {
    ENG_OBJECT(obj_btn_close, obj_btn)
public:
    eng::InstanceId obj = eng::noone;
    int ev = 0;

    void on_create() override;
    void on_user_event(int n) override;
};

}  // namespace game
