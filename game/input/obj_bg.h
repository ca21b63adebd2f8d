#pragma once
// The long-lived background and back-key handler.
#include "game/shell/game.h"

namespace game {

class obj_bg : public Object {
    ENG_OBJECT(obj_bg, Object)
public:
    void on_create() override {
        persistent = true;
        depth = 2;
    }
};

}  // namespace game
