#include "game/grownups/obj_btnParental.h"

#include "game/grownups/obj_captcha.h"
#include "game/shell/builtin_sprites.h"
#include "game/shell/room_goto_ext.h"
#include "game/shell/settings.h"

namespace game {

void obj_btnParental::on_create() {
    depth = -20;  // in front of the house picture
    sprite_index = builtin_sprite(game(), "spr_btnParental");
    image_xscale = image_yscale = 0.5;
}

void obj_btnParental::on_pressed() {
    // Recorded at the press itself, before the base class handles it.
    set_milestone(game(), "first_action_menu");
    obj_btn::on_pressed();
}

void obj_btnParental::on_user_event(int n) {
    switch (n) {
        case button_action: open_parental_gate(game(), id(), gate_passed); break;
        case gate_passed: {
            // Behind the gate of the evening house the grown-up finds the play time first.
            const bool asleep = g().bedtime == Bedtime::asleep;
            room_goto_ext(game(), asleep ? game().rooms.rm_playtime : game().rooms.rm_parental, 0, true);
            break;
        }
        case close_gate: close_parental_gates(game()); break;
        default: break;
    }
}

}  // namespace game
