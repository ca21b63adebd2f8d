#pragma once
// The age-gate controller: lives for the whole run and listens to the
// consent service.
#include "game/shell/game.h"

namespace game {

class obj_age_input_controller : public Object {
    ENG_OBJECT(obj_age_input_controller, Object)
public:
    void on_create() override { persistent = true; }
};

}  // namespace game
