#include "game/shell/obj_free_res.h"

#include "game/shell/load_sprite.h"
#include "game/shell/room_goto_ext.h"
#include "game/shell/screen_to_sprite.h"

namespace game {

void obj_free_res::on_create() {
    persistent = true;
    sprite_index = screen_to_sprite(game());
    x = 512;
    y = 287.5;
    rmm = eng::no_room;
    type = 0;
    runtime().room_goto(game().rooms.rm_free_res);
}

void obj_free_res::on_draw() {
    // The capture covers the view pixel for pixel, so the old room's last frame
    // shows the picture from before the change whatever the step changed, and
    // the release room keeps that picture for the cross-fade.
    eng::Graphics& gfx = runtime().graphics();
    if (!gfx.sprite_exists(sprite_index)) return;
    const eng::View& v = runtime().view();
    const eng::SpriteSize size = gfx.sprite_size(sprite_index);
    if (size.width <= 0 || size.height <= 0) return;
    gfx.draw_sprite({.sprite = sprite_index,
                     .x = v.x + v.width * size.origin_x / size.width,
                     .y = v.y + v.height * size.origin_y / size.height,
                     .xscale = v.width / size.width,
                     .yscale = v.height / size.height});
}

void obj_free_res::on_room_start() {
    if (runtime().room() == game().rooms.rm_free_res) {
        FreeRes(game());  // this also frees the capture
        sprite_index = eng::no_sprite;
        alarm[1] = 1;
    } else if (runtime().room() == rmm) {
        destroy();
    }
}

void obj_free_res::on_alarm(int n) {
    if (n == 1) room_goto_ext(game(), rmm, type, true);
}

}  // namespace game
