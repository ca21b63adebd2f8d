#pragma once
// The modal backdrop behind dialogs: it covers the whole visible area in
// front of everything that exists, darkens it and catches every touch there;
// a press runs user event `ev` of `obj` (a tap outside a dialog closes it).
// Of several lockers only the front-most darkens.
#include "game/input/mtObj.h"

namespace game {

class obj_screen_locker : public mtObj {
    ENG_OBJECT(obj_screen_locker, mtObj)
public:
    eng::InstanceId obj = eng::noone;
    int ev = 0;

    void on_create() override;
    void on_pressed() override;
    void on_draw() override;
};

// Gives an instance the one-unit mask stretched over the whole visible area,
// so that it takes every touch there that nothing in front of it takes.
void cover_visible_area(Object& inst);

}  // namespace game
