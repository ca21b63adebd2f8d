#include "game/rooms/attic/obj_hamster_attic_ctrl.h"

#include "game/shell/load_sprite.h"
#include "game/rooms/attic/obj_hamster_attic_camera.h"

namespace game {

void obj_hamster_attic_ctrl::on_create() {
    obj_hamster_room_ctrl::on_create();
    sprite_index =
        loadSprite(game(), sprite_folder + "hamster_cherdak_bg/hamster_cherdak_bg_11.json", "hamster_cherdak_bg11");
    skeleton_animation_set("close_idle");
    frame_room<obj_hamster_attic_camera>(-9999999);
}

}  // namespace game
