#include "game/input/obj_btnBack.h"

#include "game/input/room_exit.h"
#include "game/shell/builtin_sprites.h"
#include "game/shell/room_goto_ext.h"

namespace game {

void obj_btnBack::on_create() {
    track_back_key = true;
    btn_align_type = -1;
    sprite_index = builtin_sprite(game(), "spr_btnBack");
}

void obj_btnBack::on_user_event(int n) {
    if (n != button_action) return;
    // A house room leaves through its camera's zoom out.
    if (RoomExit* exit = room_exit(runtime())) {
        exit->leave_by_back_button();
        return;
    }
    // A room without a camera of its own to zoom out with goes straight home.
    room_goto_ext(game(), game().rooms.rm_menu, 0, true);
}

}  // namespace game
