#pragma once
// The test room's controller: its backdrop, the back button and the camera
// that zooms in from the house; no hamster and nothing to open.
#include "game/rooms/common/obj_hamster_room_ctrl.h"

namespace game {

class obj_test_room_ctrl : public obj_hamster_room_ctrl {
    ENG_OBJECT(obj_test_room_ctrl, obj_hamster_room_ctrl)
public:
    obj_test_room_ctrl();

    void on_create() override;
};

}  // namespace game
