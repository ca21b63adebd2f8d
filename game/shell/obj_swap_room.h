#pragma once
// The transition overlay: shows the last picture of the old room and fades
// the new room in over it, drawing straight onto the window after everything
// else.
#include "game/shell/game.h"

namespace game {

class obj_swap_room : public Object {
    ENG_OBJECT(obj_swap_room, Object)
public:
    int type = 0;            // 0 cross-fade, 1 slow cross-fade, -1 none
    double pos = 0;          // progress from 0 to 1
    double anim_sped = 0.1;  // progress per frame
    int capture = eng::no_sprite;

    void on_create() override { persistent = true; }
    void on_user_event(int n) override;
    void on_draw() override {}
    void on_post_draw() override;

private:
    void start();
    void finish();
};

}  // namespace game
