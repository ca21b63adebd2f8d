#pragma once
// "Rate us": the game's store page at any time, or the no-connection dialog
// when the device is offline. Its label is text entry 6, which follows the
// press.
#include "game/input/obj_btn.h"

namespace game {

class obj_rate_it : public obj_btn {
    ENG_OBJECT(obj_rate_it, obj_btn)
public:
    void on_create() override;
    void on_user_event(int n) override;
    void on_draw() override;
};

}  // namespace game
