#pragma once
// The gym's controller: the backdrop behind everything, the furniture, the
// punching bag in front, the hamster, the back button and the camera that
// zooms in from the house; the welcome line and the room's quiet loop. On the
// desktop, holding Alt saves the screen every step, for drawing the gym's
// cover on the house screen.
#include "game/rooms/common/obj_hamster_room_ctrl.h"
#include "game/rooms/gym/gym_layout.h"

namespace game {

class obj_hamster_gym_ctrl : public obj_hamster_room_ctrl {
    ENG_OBJECT(obj_hamster_gym_ctrl, obj_hamster_room_ctrl)
public:
    // Where the screen goes while Alt is held, in the writable file area.
    static constexpr const char* screenshot_file = "burrow_land/home/kitchen_scr.png";

    obj_hamster_gym_ctrl() : obj_hamster_room_ctrl(gym::house_row) {}

    void on_create() override;
    void on_step() override;

private:
    void save_screenshot();
    bool screenshot_failed_ = false;  // said once in the debug log, not every step
};

}  // namespace game
