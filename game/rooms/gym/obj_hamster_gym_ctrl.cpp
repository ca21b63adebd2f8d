#include "game/rooms/gym/obj_hamster_gym_ctrl.h"

#include "game/shell/load_sprite.h"
#include "game/shell/screen_geometry.h"

namespace game {

void obj_hamster_gym_ctrl::on_create() {
    setup_view(runtime(), g());
    spr_background = loadSprite(game(), sprite_folder + "sport_bg.png", "spr_back_ground");
    frame_room<obj_hamster_gym_camera>(-9999999);
}

void obj_hamster_gym_ctrl::on_draw() {
    const eng::RoomDef& room = runtime().room_def(runtime().room());
    runtime().graphics().draw_sprite({.sprite = spr_background, .x = room.width / 2, .y = room.height / 2});
}

}  // namespace game
