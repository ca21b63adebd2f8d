#include "game/input/obj_btnBack.h"

#include "game/house/room_camera.h"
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
    if (auto* camera = runtime().first<obj_hamster_camera>()) {
        camera->leave_by_back_button();
        return;
    }
    // A room without a camera of its own to zoom out with goes straight home.
    room_goto_ext(game(), game().rooms.rm_menu, 0, true);
}

}  // namespace game
