/*
 * Runs the age gate's main button, which acts on the window it is linked to. While the window's
 * start flag is set, a press opens the picker and ends there. Otherwise the age is read from the
 * window, given to the consent service, reported in two events, and the gate is left for another
 * room.
 */
#include "game/grownups/obj_age_input_confirm.h"

#include "engine/audio/mixer.h"
#include "engine/text/text.h"
#include "game/grownups/obj_age_input_controller.h"
#include "game/grownups/obj_age_input_list.h"
#include "game/grownups/obj_age_input_window.h"
#include "game/lang/text_sprite.h"
#include "game/services/send_event.h"
#include "game/shell/builtin_sprites.h"

namespace game {
namespace {

constexpr double label_size = 30;
constexpr int label_width = 300;
// Age 13 is reported as not adult, age 14 as adult.
constexpr int child_until = 13;  // an age above it counts as adult

}  // namespace

void obj_age_input_confirm::on_create() {
    btn_auto_align = false;
    btn_click = false;
    sprite_index = builtin_sprite(game(), "spr_age_button");
}

void obj_age_input_confirm::set_text(std::string_view label) {
    free_text_sprite(runtime().graphics(), text);
    text = _text_to_sprite(game(), label, label_size, eng::text::style_id::label, label_width);
}

void obj_age_input_confirm::on_cleanup() { free_text_sprite(runtime().graphics(), text); }

void obj_age_input_confirm::on_user_event(int n) {
    if (n != button_action) return;
    // The window is held by id and may be gone, in which case the press does nothing.
    auto* w = runtime().get<obj_age_input_window>(window);
    if (!w) return;
    if (w->start) {
        w->open_picker();
        return;
    }
    Game& gm = game();
    const int age = w->age;
    gm.services.consent->set_age(age);
    send_event(gm, "ads_counter", {std::string("age_gate"), std::string("age_input"), static_cast<double>(age)});
    send_event(gm, "ads_counter", {std::string("age_gate"), std::string("adult"), age > child_until});
    gm.mixer.resume_all();
    const auto* controller = runtime().first<obj_age_input_controller>();
    // The controller names the room to return to; without one the menu room is used.
    runtime().room_goto(controller ? controller->NameRoomMenu : gm.rooms.rm_menu);
    // The window is closed last, after its age has been read and the room change requested.
    w->close();
}

void obj_age_input_confirm::on_draw() {
    obj_btn::on_draw();
    // The label is drawn after the button so that it lies on top, and shares its scale; colour 0
    // is black.
    if (runtime().graphics().sprite_exists(text))
        runtime().graphics().draw_sprite(
            {.sprite = text, .x = x, .y = y, .xscale = image_xscale, .yscale = image_yscale, .colour = 0});
}

}  // namespace game
