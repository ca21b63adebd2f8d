#include "game/input/obj_btnSound.h"

#include "game/audio/sound_switches.h"
#include "game/shell/builtin_sprites.h"
#include "game/shell/settings.h"

namespace game {

void obj_btnSound::on_create() {
    sprite_index = builtin_sprite(game(), "spr_btnSound");
    image_speed = 0;
    image_index = g().sound;
}

void obj_btnSound::on_user_event(int n) {
    if (n != button_action) return;
    g().sound = g().sound ? 0 : 1;
    image_index = g().sound;
    save_settings(game());
    sound_switched(game());
}

}  // namespace game
