#include "game/shell/obj_swap_room.h"

#include <algorithm>

#include "game/shell/room_goto_ext.h"
#include "game/shell/screen_to_sprite.h"

namespace game {

void obj_swap_room::on_user_event(int n) {
    if (n == 0) start();
    if (n == 1) finish();
}

void obj_swap_room::start() {
    if (type == -1) {
        destroy();
        return;
    }
    // The render surface still holds the last picture drawn before the change.
    capture = screen_to_sprite(game());
    pos = 0;
    if (type == slow_cross_fade) anim_sped = 1.0 / (2 * eng::Runtime::game_speed);
    runtime().graphics().set_auto_present(false);
}

void obj_swap_room::on_post_draw() {
    eng::Graphics& gfx = runtime().graphics();
    if (type == 0 || type == slow_cross_fade) {
        // The new room's picture, and the old room's last one fading out over it where it is shown: the
        // new one fading in over the old, drawn so that the new one needs no copy of its own.
        gfx.window_draw_surface(1, false);
        const eng::PicturePlacement at = gfx.picture_placement();
        if (gfx.sprite_exists(capture))
            gfx.window_draw_stretched(capture, at.left, at.top, at.width, at.height, 1 - pos, true);
    }
    pos = std::min(pos + anim_sped, 1.0);
    if (pos >= 1 - 0.00001) event_user(1);
}

void obj_swap_room::finish() {
    eng::Graphics& gfx = runtime().graphics();
    if (gfx.sprite_exists(capture)) gfx.free_sprite(capture);
    capture = eng::no_sprite;
    destroy();
    gfx.set_auto_present(true);
}

}  // namespace game
