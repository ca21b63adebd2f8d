#pragma once
// The attic's controller: the back button and the camera that zooms in from
// the house. Until the attic's pieces come, it shows the background piece
// (piece 11, the one without sound or item) itself.
#include "game/rooms/common/obj_hamster_room_ctrl.h"

namespace game {

class obj_hamster_attic_ctrl : public obj_hamster_room_ctrl {
    ENG_OBJECT(obj_hamster_attic_ctrl, obj_hamster_room_ctrl)
public:
    obj_hamster_attic_ctrl() : obj_hamster_room_ctrl("attic") {}

    void on_create() override;
};

}  // namespace game
