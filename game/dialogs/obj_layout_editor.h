#pragma once
// The desktop layout editor's keys, read once a step in every room by one
// long-lived instance that the start-up makes on the desktop.
#include "game/shell/game.h"

namespace game {

class obj_layout_editor : public Object {
    ENG_OBJECT(obj_layout_editor, Object)
public:
    void on_create() override { persistent = true; }
    void on_step() override;
    void on_draw() override {}
};

}  // namespace game
