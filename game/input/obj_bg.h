#pragma once
// The long-lived background and back-key handler: it shows the parental
// background in the rooms that use it and takes the back key when nothing in
// front of it wants it.
#include "game/input/back_key.h"
#include "game/shell/game.h"

namespace game {

class obj_bg : public Object, public BackKeyHolder {
    ENG_OBJECT(obj_bg, Object)
public:
    void on_create() override;
    void on_room_start() override;
    void on_draw() override;
    void on_back_key() override;
};

}  // namespace game
