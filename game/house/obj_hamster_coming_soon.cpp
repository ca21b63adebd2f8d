#include "game/house/obj_hamster_coming_soon.h"

#include "game/audio/obj_music_new.h"
#include "game/house/house_openings.h"
#include "game/shell/load_sprite.h"

namespace game {

void obj_hamster_coming_soon::on_create() {
    mt_global = true;
    sprite_index = loadSprite(game(), house::path(house::sign_skeleton_file), house::sign_name);
    image_xscale = image_yscale = 0.9;
    skeleton_animation_set("idle");
    // The upper bound is included, hence the - 1: the start frame is 0 to 139.
    skeleton_animation_set_frame(0, runtime().random().irandom(idle_start_frames - 1));
}

void obj_hamster_coming_soon::on_global_pressed() {
    // The signboard stands above the instance's position, which is the sign's foot.
    const bool on_board = mt_mouse_x >= x - 65 && mt_mouse_x <= x + 65 && mt_mouse_y >= y - 100 && mt_mouse_y <= y + 10;
    if (!on_board || skeleton_animation_get() != "idle") return;
    skeleton_animation_set("action", 0, false);
    sound_manager(game()).play_file_snd("pylka_i_molotok2", {.overlap = true});
}

void obj_hamster_coming_soon::on_animation_end() {
    if (skeleton_animation_get() == "action") skeleton_animation_set("idle");
}

}  // namespace game
