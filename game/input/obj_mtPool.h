#pragma once
// The long-lived touch dispatcher.
#include "game/shell/game.h"

namespace game {

class obj_mtPool : public Object {
    ENG_OBJECT(obj_mtPool, Object)
public:
    void on_create() override { persistent = true; }
};

}  // namespace game
