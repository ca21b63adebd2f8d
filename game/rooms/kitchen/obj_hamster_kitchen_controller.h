#pragma once
// The kitchen's controller: the backdrop behind everything, the back button
// and the camera that zooms in from the house.
#include <string>

#include "game/house/obj_hamster_room_ctrl.h"

namespace game {

class obj_hamster_kitchen_controller : public obj_hamster_room_ctrl {
    ENG_OBJECT(obj_hamster_kitchen_controller, obj_hamster_room_ctrl)
public:
    std::string sprite_folder = "burrow_land/kitchen/";
    int spr_back_ground = eng::no_sprite;

    void on_create() override;
    void on_draw() override;
};

}  // namespace game
