/*
 * A press freezes the button and switches off mt_enable on the others, and the end of the dip, or
 * the removal of a button, switches them on again.
 */
#include "game/input/obj_btn.h"

#include "game/audio/obj_music_new.h"

namespace game {
namespace {

void enable_buttons(const eng::Runtime& rt, bool on, const obj_btn* except = nullptr) {
    rt.each<obj_btn>([&](obj_btn& b) {
        if (&b != except) b.mt_enable = on;
    });
}

}  // namespace

bool any_button_frozen(const eng::Runtime& rt) {
    bool frozen = false;
    rt.each<obj_btn>([&](const obj_btn& b) { frozen |= b.btn_frozen; });
    return frozen;
}

void obj_btn::on_pressed() {
    if (btn_frozen) return;
    if (btn_pos == 0) {
        if (btn_click) sound_manager(game()).play_file_snd("snd_click");
        start_dip();
        btn_frozen = true;
    }
    enable_buttons(runtime(), false, this);
}

// The base step calls this before the action, so buttons that the action itself disables stay
// disabled.
void obj_btn::on_dip_end() {
    enable_buttons(runtime(), true);
    btn_frozen = false;
}

// A button removed in the middle of its press must not leave the others dead.
void obj_btn::on_destroy() { enable_buttons(runtime(), true); }

void obj_btn::on_draw() {
    if (runtime().graphics().sprite_exists(sprite_index)) draw_self();
}

}  // namespace game
