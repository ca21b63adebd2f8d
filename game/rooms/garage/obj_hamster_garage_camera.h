#pragma once
// The garage's camera: the room camera with the garage's constants.
#include "game/house/room_camera.h"

namespace game {

class obj_hamster_garage_camera : public obj_hamster_camera {
    ENG_OBJECT(obj_hamster_garage_camera, obj_hamster_camera)
public:
    obj_hamster_garage_camera() : obj_hamster_camera("garage") {}
    void hamster_garage_move_camera_start(double x, double y, bool leaving) { move_camera_start(x, y, leaving); }
};

}  // namespace game
