#pragma once
// The gym's controller: the backdrop behind everything, the back button and
// the camera that zooms in from the house.
#include "game/rooms/common/obj_hamster_room_ctrl.h"

namespace game {

class obj_hamster_gym_ctrl : public obj_hamster_room_ctrl {
    ENG_OBJECT(obj_hamster_gym_ctrl, obj_hamster_room_ctrl)
public:
    obj_hamster_gym_ctrl() : obj_hamster_room_ctrl("gym") {}

    void on_create() override;
};

}  // namespace game
