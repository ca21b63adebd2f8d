#include "game/dialogs/dialog_pieces.h"

#include <algorithm>
#include <cmath>

#include "game/dialogs/dialog_actions.h"
#include "game/input/parental_gate_request.h"
#include "game/shell/builtin_sprites.h"

namespace game {
namespace {

constexpr double button_snap = 10;  // a dragged button lines up with buttons this close
constexpr double centre_snap = 15;  // a dragged text or picture snaps to the middle this close
constexpr double guide_bottom = 512;
constexpr int guide_colour = 255;  // red
constexpr int edit_tint = 32768;   // green
constexpr int label_tint = 14651441;

void grab(mtObj& o, DialogPiece& p) {
    p.md = true;
    // Keeps the piece from jumping to the touch: pressed at 290 with its x at 300 the offset is
    // 10, and a touch moved to 400 puts x at 410.
    p.md_x = o.x - o.mt_mouse_x;
    p.md_y = o.y - o.mt_mouse_y;
}

void follow(mtObj& o, const DialogPiece& p) {
    o.x = o.mt_mouse_x + p.md_x;
    o.y = o.mt_mouse_y + p.md_y;
}

double room_middle(const eng::Instance& i) { return i.runtime().room_def(i.runtime().room()).width / 2; }

bool near(double a, double b, double by) { return std::abs(a - b) <= by; }

void draw_guide(eng::Graphics& gfx, double x1, double y1, double x2, double y2) {
    // Guides run straight across or down: a rectangle one unit wide.
    gfx.fill_rect(std::min(x1, x2) - 0.5, std::min(y1, y2) - 0.5, std::max(x1, x2) + 0.5, std::max(y1, y2) + 0.5,
                  guide_colour, 1);
}

}  // namespace

void obj_dlg_btn::on_create() {
    btn_auto_align = false;
    sprite_index = builtin_sprite(game(), "spr_btn_dlg");
}

void obj_dlg_btn::on_pressed() {
    if (dev_mode) {
        grab(*this, *this);
        // Returning here keeps a drag from also starting obj_btn's press.
        return;
    }
    obj_btn::on_pressed();
}

void obj_dlg_btn::on_global_released() { md = false; }

void obj_dlg_btn::on_step() {
    if (md) {
        // The position is taken afresh from the touch each step, so a snap does not stick: y 208
        // beside a button at 200 becomes 200, and at 211 it stays 211.
        follow(*this, *this);
        runtime().each<obj_dlg_btn>([&](const obj_dlg_btn& other) {
            if (&other == this) return;
            if (near(other.y, y, button_snap)) y = other.y;
            if (near(other.x, x, button_snap)) x = other.x;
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
        if (&other != this && (near(other.y, y, button_snap) || near(other.x, x, button_snap)))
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

void obj_dlg_centred::on_create() { mt_enable = false; }

void obj_dlg_centred::on_pressed() {
    if (dev_mode) grab(*this, *this);
}

void obj_dlg_centred::on_global_released() { md = false; }

void obj_dlg_centred::on_step() {
    if (!md) return;
    follow(*this, *this);
    if (near(x, room_middle(*this), centre_snap)) x = room_middle(*this);
}

void obj_dlg_centred::on_draw() {
    if (runtime().graphics().sprite_exists(sprite_index)) draw_self();
    // Exact equality holds after a snap because on_step assigned this very value to x.
    if (md && x == room_middle(*this)) draw_guide(runtime().graphics(), x, 0, x, guide_bottom);
}

void obj_dlg_text::on_draw() {
    // The tint is copied on every draw, so a changed col shows at the next one.
    image_blend = col;
    obj_dlg_centred::on_draw();
}

void toggle_dialog_edit_mode(eng::Runtime& rt) {
    each_dialog_piece(rt, [](mtObj& o, DialogPiece& p) {
        // Each piece flips its own flag, so pieces whose modes differ still differ afterwards;
        // clearing md drops one that is held.
        p.dev_mode = !p.dev_mode;
        p.md = false;
        // Texts and pictures take touches only to be dragged.
        if (!dynamic_cast<obj_dlg_btn*>(&o)) o.mt_enable = p.dev_mode;
    });
}

}  // namespace game
