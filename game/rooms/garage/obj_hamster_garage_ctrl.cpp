#include "game/rooms/garage/obj_hamster_garage_ctrl.h"

#include "game/shell/load_sprite.h"
#include "game/rooms/garage/obj_hamster_garage_camera.h"

namespace game {

void obj_hamster_garage_ctrl::on_create() {
    obj_hamster_room_ctrl::on_create();
    sprite_index = loadSprite(game(), sprite_folder + "bg_garage/bg_garage_0.json", "bg_garage1");
    skeleton_animation_set("close_idle");
    frame_room<obj_hamster_garage_camera>(-9999999);
}

}  // namespace game
