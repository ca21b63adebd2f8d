#pragma once
// The attic's camera: the room camera with the attic's zoom under the roof; it
// makes no small moves, and the back button silences the voice line first.
#include "game/house/obj_hamster_camera.h"

namespace game {

class obj_hamster_attic_camera : public obj_hamster_camera {
    ENG_OBJECT(obj_hamster_attic_camera, obj_hamster_camera)
public:
    obj_hamster_attic_camera();
};

}  // namespace game
