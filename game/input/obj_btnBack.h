#pragma once
// The back button of the house rooms, bottom left. The back key runs its
// action at once, without the dip or the click.
#include "game/input/back_key.h"
#include "game/input/obj_btn.h"

namespace game {

class obj_btnBack : public obj_btn, public BackKeyHolder {
    ENG_OBJECT(obj_btnBack, obj_btn)
public:
    void on_create() override;
    void on_user_event(int n) override;
    void on_back_key() override { event_user(button_action); }
};

}  // namespace game
