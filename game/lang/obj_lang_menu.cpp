/*
 * Loads the flag of the current language and turns the button's action into a second event that
 * changes the room.
 */
#include "game/lang/obj_lang_menu.h"

#include "game/shell/load_sprite.h"
#include "game/shell/room_goto_ext.h"
#include "game/shell/settings.h"

namespace game {

// Must differ from button_action, or the action would keep raising itself.
constexpr int go_to_languages = 14;

void obj_lang_menu::on_create() {
    depth = -20;
    // Chosen once at creation: "en" loads lang/spr_lang_en.png, and a later change of current_mod
    // does not reach it.
    sprite_index = loadSprite(game(), "lang/spr_lang_" + g().current_mod + ".png", "spr_lang_menu");
}

void obj_lang_menu::on_pressed() {
    set_milestone(game(), "first_action_menu");
    obj_btn::on_pressed();
}

void obj_lang_menu::on_user_event(int n) {
    if (n == button_action) event_user(go_to_languages);
    if (n == go_to_languages) room_goto_ext(game(), game().rooms.rm_langSel, 0, true);
}

}  // namespace game
