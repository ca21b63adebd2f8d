#pragma once
// What every button shares: the dip to 95 % of its size and back after a
// press, the action (user event 15) when the dip is over, and the move to the
// screen edges at room start. The press sets btn_pos to btn_delta_pos and the
// step of that same frame adds the next; the ninth step reaches 1 and runs
// the action, eight frames after the press, without waiting for the finger.
#include "game/input/mtObj.h"

namespace game {

// The user event that is a button's action.
constexpr int button_action = 15;

class obj_btn_base : public mtObj {
    ENG_OBJECT(obj_btn_base, mtObj)
public:
    double btn_pos = 0;  // progress of the dip; 0 when idle
    double btn_delta_pos = 0.1;
    double btn_start_scale = 0;
    double btn_end_scale = 0;  // the smallest scale of the dip
    bool btn_auto_align = true;
    int btn_align_type = 0;  // the mode of align_ui; -1 for buttons placed by the view globals

    void on_step() override;
    void on_room_start() override;

protected:
    // Starts the dip from the current scale.
    void start_dip();
    // Runs once the dip is over, before the action.
    virtual void on_dip_end() {}
};

}  // namespace game
