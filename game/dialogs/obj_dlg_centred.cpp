#include "game/dialogs/obj_dlg_centred.h"

namespace game {
namespace {

constexpr double centre_snap = 15;  // a dragged text or picture snaps to the middle this close
constexpr double guide_bottom = 512;

double room_middle(const eng::Instance& i) { return i.runtime().room_def(i.runtime().room()).width / 2; }

}  // namespace

void obj_dlg_centred::on_create() { mt_enable = false; }

void obj_dlg_centred::on_pressed() {
    if (dev_mode) grab(*this);
}

void obj_dlg_centred::on_global_released() { md = false; }

void obj_dlg_centred::on_step() {
    if (!md) return;
    follow(*this);
    if (snaps(x, room_middle(*this), centre_snap)) x = room_middle(*this);
}

void obj_dlg_centred::on_draw() {
    if (runtime().graphics().sprite_exists(sprite_index)) draw_self();
    if (md && x == room_middle(*this)) draw_guide(runtime().graphics(), x, 0, x, guide_bottom);
}

}  // namespace game
