#include "game/dialogs/obj_dlg_btn.h"

#include "game/dialogs/dialog_actions.h"
#include "game/input/parental_gate_request.h"
#include "game/shell/builtin_sprites.h"

namespace game {
namespace {

constexpr double button_snap = 10;  // a dragged button lines up with buttons this close
constexpr int edit_tint = 32768;    // green
constexpr int label_tint = 14651441;

}  // namespace

void obj_dlg_btn::on_create() {
    btn_auto_align = false;
    sprite_index = builtin_sprite(game(), "spr_btn_dlg");
}

void obj_dlg_btn::on_pressed() {
    if (dev_mode) {
        grab(*this);
        return;
    }
    obj_btn::on_pressed();
}

void obj_dlg_btn::on_global_released() { md = false; }

void obj_dlg_btn::on_step() {
    if (md) {
        follow(*this);
        runtime().each<obj_dlg_btn>([&](const obj_dlg_btn& other) {
            if (&other == this) return;
            if (snaps(other.y, y, button_snap)) y = other.y;
            if (snaps(other.x, x, button_snap)) x = other.x;
        });
    }
    obj_btn::on_step();
}

void obj_dlg_btn::on_draw() {
    eng::Graphics& gfx = runtime().graphics();
    if (gfx.sprite_exists(sprite_index)) {
        gfx.draw_sprite({sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                         dev_mode ? edit_tint : image_blend, image_alpha});
    }
    if (gfx.sprite_exists(spr)) gfx.draw_sprite({spr, 0, x, y, 1, 1, 0, label_tint, image_alpha});
    if (!md) return;
    runtime().each<obj_dlg_btn>([&](const obj_dlg_btn& other) {
        if (&other != this && (snaps(other.y, y, button_snap) || snaps(other.x, x, button_snap)))
            draw_guide(gfx, x, y, other.x, other.y);
    });
}

void obj_dlg_btn::on_user_event(int n) {
    if (n == button_action && past_gate) {
        ask_parental_gate(game(), id());
    } else if (n == button_action || (n == parental_gate_passed && past_gate)) {
        run_dialog_action(game(), use);
    }
}

void obj_dlg_btn::dump_fields(DumpFields& f) const {
    obj_btn::dump_fields(f);
    f.add("use", use);
    f.add("past_gate", past_gate);
}

}  // namespace game
