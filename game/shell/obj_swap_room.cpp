/*
 * Runs a room transition from two user events: 0 captures the old picture and turns automatic
 * presenting off, 1 frees the capture and turns it on again. Between them each post-draw lays the
 * new picture over the capture, further along by pos.
 */
#include "game/shell/obj_swap_room.h"

#include <algorithm>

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
    runtime().graphics().set_auto_present(false);
}

void obj_swap_room::on_post_draw() {
    eng::Graphics& gfx = runtime().graphics();
    const Globals& gl = g();
    const double dx = (gfx.window_width() - gl.display_w) / 2;
    const double dy = (gfx.window_height() - gl.display_h) / 2;
    if (type == 0) {
        if (gfx.sprite_exists(capture)) gfx.window_draw_stretched(capture, dx, dy, gl.display_w, gl.display_h, false);
        gfx.window_draw_surface(dx, dy, pos);
    }
    pos = std::min(pos + anim_sped, 1.0);
    // Ten steps of 0.1 sum to just under 1 in floating point; the tolerance ends the fade there
    // instead of a frame later.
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
