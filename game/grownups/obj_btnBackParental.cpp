#include "game/grownups/obj_btnBackParental.h"

#include "game/shell/builtin_sprites.h"
#include "game/shell/room_goto_ext.h"

namespace game {

void obj_btnBackParental::on_create() {
    track_back_key = true;
    sprite_index = builtin_sprite(game(), "spr_btnBack");
}

void obj_btnBackParental::on_user_event(int n) {
    if (n == button_action) on_back_key();
}

void obj_btnBackParental::on_back_key() {
    room_goto_ext(game(), target == eng::no_room ? game().rooms.rm_menu : target, 0, true);
}

}  // namespace game
