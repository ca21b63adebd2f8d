#pragma once
// "Other games": the maker's page in the store, or the no-connection dialog
// when the device is offline. Its label is text entry 3, drawn a little below
// the middle of its plate.
#include "game/input/obj_btn.h"

namespace game {

class obj_btnOther : public obj_btn {
    ENG_OBJECT(obj_btnOther, obj_btn)
public:
    void on_create() override;
    void on_user_event(int n) override;
    void on_draw() override;
};

}  // namespace game
