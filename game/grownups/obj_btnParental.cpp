#include "game/grownups/obj_btnParental.h"

#include "game/shell/builtin_sprites.h"
#include "game/shell/settings.h"

namespace game {

void obj_btnParental::on_create() {
    depth = -20;  // in front of the house picture
    sprite_index = builtin_sprite(game(), "spr_btnParental");
    image_xscale = image_yscale = 0.5;
}

void obj_btnParental::on_pressed() {
    set_milestone(game(), "first_action_menu");
    obj_btn::on_pressed();
}

}  // namespace game
