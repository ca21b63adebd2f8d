#pragma once
// The garage's camera: the room camera with the garage's zoom; it makes no
// small moves.
#include "game/house/obj_hamster_camera.h"

namespace game {

class obj_hamster_garage_camera : public obj_hamster_camera {
    ENG_OBJECT(obj_hamster_garage_camera, obj_hamster_camera)
public:
    obj_hamster_garage_camera();
};

}  // namespace game
