#pragma once
// The gym's camera: the room camera with the gym's zoom and its small moves
// towards the hamster, each of which waits for the one before; leaving takes
// a busy hamster's view back first.
#include "game/house/obj_hamster_camera.h"

namespace game {

class obj_hamster_gym_camera : public obj_hamster_camera {
    ENG_OBJECT(obj_hamster_gym_camera, obj_hamster_camera)
public:
    obj_hamster_gym_camera();
    // A small move of the view towards the goal.
    void hamster_gym_move_camera(double x, double y) { small_move(x, y); }
};

}  // namespace game
