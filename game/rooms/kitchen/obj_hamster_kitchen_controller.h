#pragma once
// The kitchen's controller: the backdrop behind everything, the furniture,
// the hamster, the back button and the camera that zooms in from the house;
// the room's loop and the welcome line.
#include "game/rooms/common/obj_hamster_room_ctrl.h"
#include "game/rooms/kitchen/kitchen_layout.h"

namespace game {

class obj_hamster_kitchen_controller : public obj_hamster_room_ctrl {
    ENG_OBJECT(obj_hamster_kitchen_controller, obj_hamster_room_ctrl)
public:
    obj_hamster_kitchen_controller() : obj_hamster_room_ctrl(kitchen::house_row) {}

    void on_create() override;
};

}  // namespace game
