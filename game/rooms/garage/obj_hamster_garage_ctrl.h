#pragma once
// The garage's controller: the back button and the camera that zooms in from
// the house. Until the garage's pieces come, it shows the background piece
// (piece 0) itself.
#include <string>

#include "game/house/obj_hamster_room_ctrl.h"

namespace game {

class obj_hamster_garage_ctrl : public obj_hamster_room_ctrl {
    ENG_OBJECT(obj_hamster_garage_ctrl, obj_hamster_room_ctrl)
public:
    std::string sprite_folder = "burrow_land/garage/";

    void on_create() override;
};

}  // namespace game
