#pragma once
// An answer of the parental gate: a button with its number as the label. At
// the end of its press it hands the number to the gate, which checks it.
#include <string>

#include "game/input/obj_btn.h"

namespace game {

class obj_capBtn : public obj_btn {
    ENG_OBJECT(obj_capBtn, obj_btn)
public:
    int num = 0;      // the number it stands for
    std::string ind;  // the same number as text, its label
    eng::InstanceId gate = eng::noone;

    void on_create() override;
    void on_cleanup() override;
    void on_user_event(int n) override;
    void on_draw() override;
    void dump_fields(DumpFields& f) const override;

    // Sets the number and renders its label.
    void set_number(int n);

private:
    int label_ = eng::no_sprite;
};

}  // namespace game
