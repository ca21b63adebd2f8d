#pragma once
// The language button of the grown-ups' room: the flag of the current
// language; it leads to the language selection.
#include "game/input/obj_btn.h"

namespace game {

class obj_lang_menu : public obj_btn {
    ENG_OBJECT(obj_lang_menu, obj_btn)
public:
    void on_create() override;
    void on_pressed() override;
    void on_user_event(int n) override;
};

}  // namespace game
