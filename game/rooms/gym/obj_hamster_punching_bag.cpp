#include "game/rooms/gym/obj_hamster_punching_bag.h"

#include <string>

#include "game/audio/obj_music_new.h"
#include "game/rooms/gym/gym_layout.h"
#include "game/rooms/gym/obj_hamster_gym_environment.h"
#include "game/shell/load_sprite.h"

namespace game {

void obj_hamster_punching_bag::on_create() {
    sprite_index = loadSprite(game(), std::string(gym::sprite_folder) + gym::front_file, gym::front_cache_name);
    skeleton_animation_set("idle", 0, true);
}

void obj_hamster_punching_bag::swing() {
    if (skeleton_animation_get() == "action") return;
    skeleton_animation_set("action", 0, false);
    sound_manager(game()).play_file_snd(gym::rectangle_bbox[gym::slot_punching_bag].snd_base);
}

void obj_hamster_punching_bag::on_animation_end() {
    if (skeleton_animation_get() != "action") return;
    skeleton_animation_set("idle", 0, true);
    auto* env = room_->environment.get();
    if (!env || env->tap_countdown[gym::slot_punching_bag] != 0) return;
    sound_manager(game()).play_file_snd(gym::emergence_sound);
    env->create_item(gym::item_weight, false);
}

}  // namespace game
