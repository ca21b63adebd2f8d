#pragma once
// The test room's camera: the room camera with the test room's zoom; it makes
// no small moves.
#include "game/house/obj_hamster_camera.h"

namespace game {

class obj_test_room_camera : public obj_hamster_camera {
    ENG_OBJECT(obj_test_room_camera, obj_hamster_camera)
public:
    obj_test_room_camera();
};

}  // namespace game
