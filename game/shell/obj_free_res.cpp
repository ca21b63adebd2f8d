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
