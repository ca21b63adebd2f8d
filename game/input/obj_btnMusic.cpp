/*
 * Keeps the button's frame equal to the stored music setting, and flips setting, frame and house
 * music together when the action runs.
 */
#include "game/input/obj_btnMusic.h"

#include "engine/audio/mixer.h"
#include "game/audio/snd.h"
#include "game/shell/builtin_sprites.h"
#include "game/shell/settings.h"

namespace game {
namespace {

constexpr int music_priority = 1;

}  // namespace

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
    if (g().music) {
        // Music that is already playing is left alone, so no second copy starts over it.
        if (!builtin_playing(gm, builtin_sound::menu_snd)) snd(gm, builtin_sound::menu_snd, true, music_priority);
    } else if (const auto stream = gm.mixer.builtin(builtin_sound::menu_snd); stream != eng::audio::kNoSound) {
        gm.mixer.stop_stream(stream);
    }
}

}  // namespace game
