/*
 * Looks up the close button's target only when the action runs, so a target already gone gets no
 * event.
 */
#include "game/input/obj_btn_close.h"

#include "game/shell/builtin_sprites.h"

namespace game {

void obj_btn_close::on_create() {
    btn_auto_align = false;
    sprite_index = builtin_sprite(game(), "spr_btn_close");
}

void obj_btn_close::on_user_event(int n) {
    if (n != button_action) return;
    if (eng::Instance* target = runtime().find(obj)) target->event_user(ev);
}

}  // namespace game
