#pragma once
// The long-lived sound manager; the global sound_manager names it.
#include "game/shell/game.h"

namespace game {

class obj_music_new : public Object {
    ENG_OBJECT(obj_music_new, Object)
public:
    void on_create() override {
        persistent = true;
        g().sound_manager = id();
    }
};

}  // namespace game
