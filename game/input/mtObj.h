#pragma once
// The base of every object type that reacts to touch. The dispatcher
// (obj_mtPool) fills the fields and calls the events; a touchable object
// reads mt_mouse_x, mt_mouse_y (and mt_over) in its events and, while it
// tracks a touch, in its own step.
#include "game/shell/dump_fields.h"
#include "game/shell/game.h"

namespace game {

class mtObj : public Object {
    ENG_OBJECT(mtObj, Object)
public:
    bool mt_enable = true;    // false: skipped by the dispatcher altogether
    bool mt_global = false;   // also gets the global events of every touch
    int mt_devId_p = -1;      // the device tracked since the press, -1 for none
    int mt_globalDevId = -1;  // the device of the latest global press
    double mt_mouse_x = 0, mt_mouse_y = 0;
    double mt_mouse_xprev = 0, mt_mouse_yprev = 0;
    bool mt_over = false;             // the tracked touch is inside
    int mask_index = eng::no_sprite;  // the collision mask; none: the sprite

    virtual void on_pressed() {}
    // The tracked touch ended inside.
    virtual void on_released() {}
    virtual void on_global_pressed() {}
    // Any touch ended (global listeners), or the tracked one ended, inside or not.
    virtual void on_global_released() {}

    void dump_fields(DumpFields& f) const override {
        Object::dump_fields(f);
        f.add("mt_enable", mt_enable);
        f.add("mt_global", mt_global);
        f.add("mt_devId_p", mt_devId_p);
    }
};

}  // namespace game
