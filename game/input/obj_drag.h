#pragma once
// A generic draggable: pressed, it follows the finger with the grab point
// kept under it, until the touch ends anywhere.
#include "game/input/mtObj.h"

namespace game {

class obj_drag : public mtObj {
    ENG_OBJECT(obj_drag, mtObj)
public:
    bool md = false;            // being dragged
    double md_x = 0, md_y = 0;  // own position minus the touch's at the press

    void on_pressed() override {
        md = true;
        md_x = x - mt_mouse_x;
        md_y = y - mt_mouse_y;
    }
    void on_step() override {
        if (!md) return;
        x = mt_mouse_x + md_x;
        y = mt_mouse_y + md_y;
    }
    void on_global_released() override { md = false; }
};

}  // namespace game
