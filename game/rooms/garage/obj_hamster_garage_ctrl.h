#pragma once
// The garage's controller: the 29 pieces that together make the garage's
// picture, the hamster, the back button, the camera that zooms in from the
// house and the hint controller; the welcome line and the room's music.
#include "game/rooms/common/obj_hamster_pieces_ctrl.h"

namespace game {

class obj_hamster_garage_ctrl : public obj_hamster_pieces_ctrl {
    ENG_OBJECT(obj_hamster_garage_ctrl, obj_hamster_pieces_ctrl)
public:
    obj_hamster_garage_ctrl();

    void on_create() override;
};

}  // namespace game
