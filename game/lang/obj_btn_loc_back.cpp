#include "game/lang/obj_btn_loc_back.h"

#include "game/lang/grid_return.h"
#include "game/shell/builtin_sprites.h"
#include "game/shell/room_goto_ext.h"

namespace game {

void obj_btn_loc_back::on_create() {
    track_back_key = true;
    btn_align_type = -1;
    sprite_index = builtin_sprite(game(), "spr_btnBack");
}

bool obj_btn_loc_back::active() const { return g().current_mod != "XX" && grid_opened_from_grownups_room(game()); }

void obj_btn_loc_back::on_pressed() {
    if (active()) obj_btn::on_pressed();
}

void obj_btn_loc_back::on_back_key() {
    if (active()) event_user(button_action);
}

void obj_btn_loc_back::on_user_event(int n) {
    // Tested again because the back key reaches this event without on_pressed; other event numbers
    // are dropped here, not passed to the base.
    if (n != button_action || !active()) return;
    game().services.remote_assets->cancel();
    room_goto_ext(game(), game().rooms.rm_parental, 0, true);
}

void obj_btn_loc_back::on_draw() {
    if (active()) obj_btn::on_draw();
}

}  // namespace game
