#pragma once
// The way from the grown-ups' room to its play time: a plate with a moon and
// a clock that reads "Play time" over the daily play time set now.
#include "game/grownups/obj_labelled_btn.h"

namespace game {

class obj_btnPlayTime : public obj_labelled_btn {
    ENG_OBJECT(obj_btnPlayTime, obj_labelled_btn)
public:
    void on_create() override;
    void on_user_event(int n) override;
};

}  // namespace game
