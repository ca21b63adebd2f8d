#pragma once
// The attic's camera: the room camera with the attic's constants.
#include "game/house/room_camera.h"

namespace game {

class obj_hamster_attic_camera : public obj_hamster_camera {
    ENG_OBJECT(obj_hamster_attic_camera, obj_hamster_camera)
public:
    obj_hamster_attic_camera() : obj_hamster_camera("attic") {}
    void hamster_attic_move_camera_start(double x, double y, bool leaving) { move_camera_start(x, y, leaving); }
};

}  // namespace game
