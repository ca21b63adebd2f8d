#pragma once
// The long-lived usage-event reporter.
#include "game/shell/game.h"

namespace game {

class obj_event_manager : public Object {
    ENG_OBJECT(obj_event_manager, Object)
public:
    void on_create() override { persistent = true; }
};

}  // namespace game
