#pragma once
// The gym's camera: the room camera with the gym's constants and its small
// move towards the hamster.
#include "game/house/room_camera.h"

namespace game {

class obj_hamster_gym_camera : public obj_hamster_camera {
    ENG_OBJECT(obj_hamster_gym_camera, obj_hamster_camera)
public:
    obj_hamster_gym_camera() : obj_hamster_camera("gym") {}
    void hamster_gym_move_camera_start(double x, double y, bool leaving) { move_camera_start(x, y, leaving); }
    void hamster_gym_move_camera(double x, double y) { small_move(x, y); }
    void final_zoom_gym() { final_zoom(); }
};

}  // namespace game
