#include "game/input/obj_btnMusic.h"

#include "game/audio/sound_switches.h"
#include "game/shell/builtin_sprites.h"
#include "game/shell/settings.h"

namespace game {

void obj_btnMusic::on_create() {
    sprite_index = builtin_sprite(game(), "spr_btnMusic");
    // The frame stands for the setting, so the sprite must not animate by itself.
    image_speed = 0;
    image_index = g().music;
}

void obj_btnMusic::on_user_event(int n) {
    if (n != button_action) return;
    Game& gm = game();
    g().music = g().music ? 0 : 1;
    image_index = g().music;
    save_settings(gm);
    music_switched(gm);
}

}  // namespace game
