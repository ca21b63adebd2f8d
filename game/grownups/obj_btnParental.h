#pragma once
// The grown-ups' button of the house screen, top left at half size. Its
// action will open the parental gate; until the gate exists it does nothing.
#include "game/input/obj_btn.h"

namespace game {

class obj_btnParental : public obj_btn {
    ENG_OBJECT(obj_btnParental, obj_btn)
public:
    void on_create() override;
    void on_pressed() override;
};

}  // namespace game
