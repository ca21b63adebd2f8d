#include "game/rooms/gym/obj_hamster_gym_ctrl.h"

#include "game/rooms/gym/obj_hamster_gym_camera.h"

namespace game {

void obj_hamster_gym_ctrl::on_create() {
    obj_hamster_room_ctrl::on_create();
    load_backdrop("sport_bg.png");
    frame_room<obj_hamster_gym_camera>(-9999999);
}

}  // namespace game
