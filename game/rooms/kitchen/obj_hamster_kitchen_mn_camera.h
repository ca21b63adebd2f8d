#pragma once
// The kitchen's camera: the room camera with the kitchen's constants and its
// small move towards the hamster.
#include "game/house/room_camera.h"

namespace game {

class obj_hamster_kitchen_mn_camera : public obj_hamster_camera {
    ENG_OBJECT(obj_hamster_kitchen_mn_camera, obj_hamster_camera)
public:
    obj_hamster_kitchen_mn_camera() : obj_hamster_camera("kitchen") {}
    void hamster_kitchen_move_camera_start(double x, double y, bool leaving) { move_camera_start(x, y, leaving); }
    void hamster_move_camera(double x, double y) { small_move(x, y); }
    void final_zoom_kitchen() { final_zoom(); }
};

}  // namespace game
