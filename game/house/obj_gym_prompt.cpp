/*
 * Plays the hand's action_0 animation once, without looping, and destroys the instance when that
 * animation ends.
 */
#include "game/house/obj_gym_prompt.h"

#include "game/shell/load_sprite.h"

namespace game {

void obj_gym_prompt::on_create() {
    sprite_index = loadSprite(game(), file, cache_name);
    skeleton_animation_set("action_0", 0, false);
}

void obj_gym_prompt::on_animation_end() {
    if (skeleton_animation_get() == "action_0") destroy();
}

}  // namespace game
