#pragma once
// The age gate's "Confirm": with a year chosen it hands the age to the
// consent service, reports it, resumes the audio and returns to the house
// screen; before that it opens the year picker.
#include <string_view>

#include "game/input/obj_btn.h"

namespace game {

class obj_age_input_confirm : public obj_btn {
    ENG_OBJECT(obj_age_input_confirm, obj_btn)
public:
    int text = eng::no_sprite;  // the label
    eng::InstanceId window = eng::noone;

    void on_create() override;
    void on_cleanup() override;
    void on_user_event(int n) override;
    void on_draw() override;

    void set_text(std::string_view label);
};

}  // namespace game
