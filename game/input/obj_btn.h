#pragma once
// The game's button: a press dips it, plays the click and keeps every other
// button from reacting until its action (user event 15) has run. Button types
// derive from it and define only their action.
#include "game/input/obj_btn_base.h"

namespace game {

class obj_btn : public obj_btn_base {
    ENG_OBJECT(obj_btn, obj_btn_base)
public:
    bool btn_frozen = false;   // a press is being animated; further presses are ignored
    int spr = eng::no_sprite;  // a label that button types draw on the button
    int col = 14651441;        // the label colour (red 49, green 144, blue 223)
    bool btn_click = true;     // a press plays the click

    void on_pressed() override;
    void on_destroy() override;
    void on_draw() override;

protected:
    void on_dip_end() override;
};

// True while some button animates a press.
bool any_button_frozen(const eng::Runtime& rt);

}  // namespace game
