#pragma once
// The garage's controller: the back button and the camera that zooms in from
// the house. Until the garage's pieces come, it shows the background piece
// (piece 0) itself.
#include "game/rooms/common/obj_hamster_room_ctrl.h"

namespace game {

class obj_hamster_garage_ctrl : public obj_hamster_room_ctrl {
    ENG_OBJECT(obj_hamster_garage_ctrl, obj_hamster_room_ctrl)
public:
    obj_hamster_garage_ctrl() : obj_hamster_room_ctrl("garage") {}

    void on_create() override;
};

}  // namespace game
