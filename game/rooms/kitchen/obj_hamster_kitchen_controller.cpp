#include "game/rooms/kitchen/obj_hamster_kitchen_controller.h"

#include "game/shell/load_sprite.h"

namespace game {

void obj_hamster_kitchen_controller::on_create() {
    spr_back_ground = loadSprite(game(), sprite_folder + "bg3.png", "spr_back_ground");
    // The kitchen camera fits the view itself.
    frame_room<obj_hamster_kitchen_mn_camera>(-9999999999.0);
}

void obj_hamster_kitchen_controller::on_draw() {
    const eng::RoomDef& room = runtime().room_def(runtime().room());
    runtime().graphics().draw_sprite({.sprite = spr_back_ground, .x = room.width / 2, .y = room.height / 2});
}

}  // namespace game
