#pragma once
// The kitchen's camera: the room camera with the kitchen's zoom and its small
// moves towards the hamster, with black bars; touch waits while it moves, and
// leaving takes a busy hamster's view back first.
#include "game/house/obj_hamster_camera.h"

namespace game {

class obj_hamster_kitchen_mn_camera : public obj_hamster_camera {
    ENG_OBJECT(obj_hamster_kitchen_mn_camera, obj_hamster_camera)
public:
    obj_hamster_kitchen_mn_camera();
    // A small move of the view towards the goal.
    void hamster_move_camera(double x, double y) { small_move(x, y); }
};

}  // namespace game
