#pragma once
// The house screen's controller: the house picture with a room button in each
// opening and the coming-soon sign in the fifth, a "new" badge on each room
// not yet visited, and every 8 seconds a hint hand on a room, unvisited ones
// first. It takes the back key in front of the background's handler: while no
// button is pressing and no dialog is open, the key opens the quit dialog.
#include "game/input/back_key.h"
#include "game/shell/game.h"

namespace game {

class obj_hamster_home_ctrl : public Object, public BackKeyHolder {
    ENG_OBJECT(obj_hamster_home_ctrl, Object)
public:
    static constexpr int hint_steps = 8 * eng::Runtime::game_speed;
    // The widest window shape the screen fit supports, for trying it on the desktop.
    static constexpr int wide_window_w = 1440, wide_window_h = 575;

    int spr_room_bg = eng::no_sprite;

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override;
    void on_back_key() override;

private:
    void show_hint();
};

}  // namespace game
