#include "game/rooms/kitchen/obj_hamster_kitchen_controller.h"

#include "game/audio/obj_music_new.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_environment.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_hamster.h"
#include "game/shell/load_sprite.h"

namespace game {

void obj_hamster_kitchen_controller::on_create() {
    spr_back_ground = loadSprite(game(), sprite_folder + "bg3.png", "spr_back_ground");
    const eng::RoomDef& room = runtime().room_def(runtime().room());
    runtime().create<obj_hamster_kitchen_environment>(room.width / 2 + 4, room.height / 2 - 30, -10);
    const eng::InstanceId hamster =
        runtime().create<obj_hamster_kitchen_hamster>(room.width / 2, room.height / 2 + 110, -20).id();
    // The kitchen camera fits the view itself.
    frame_room<obj_hamster_kitchen_mn_camera>(-9999999999.0);
    if (auto* c = runtime().get<obj_hamster_camera>(camera)) c->hamster = hamster;
    obj_music_new& sounds = sound_manager(game());
    if (sounds.play_file_snd("hamster_bg", false, true) != eng::audio::kNoSound)
        sounds.set_sound_gain("hamster_bg", 0.25f);
    sounds.play_file_snd("hk_welcome_1", true);
}

void obj_hamster_kitchen_controller::on_draw() {
    const eng::RoomDef& room = runtime().room_def(runtime().room());
    runtime().graphics().draw_sprite({.sprite = spr_back_ground, .x = room.width / 2, .y = room.height / 2});
}

}  // namespace game
