#include "game/dialogs/obj_rate_it.h"

#include "game/dialogs/obj_dlg.h"
#include "game/dialogs/scr_rate.h"
#include "game/shell/builtin_sprites.h"
#include "game/shell/text_sprites.h"

namespace game {
namespace {

constexpr int label_entry = 6;

}  // namespace

void obj_rate_it::on_create() {
    sprite_index = builtin_sprite(game(), "spr_rate_it");
    spr = spr_text(game(), label_entry);
}

void obj_rate_it::on_user_event(int n) {
    if (n != button_action) return;
    // scr_rate marks the link as followed without learning whether a page opened, so it is reached
    // only with a network.
    if (!game().services.device->network_available()) {
        open_dialog(game(), "no_inet");
        return;
    }
    scr_rate(game());
}

void obj_rate_it::on_draw() {
    obj_btn::on_draw();
    eng::Graphics& gfx = runtime().graphics();
    if (!gfx.sprite_exists(spr)) spr = spr_text(game(), label_entry);  // rebuilt after a language change
    // The label can still be missing after the rebuild; the button is then shown without it.
    if (!gfx.sprite_exists(spr)) return;
    gfx.draw_sprite({.sprite = spr, .x = x, .y = y, .xscale = image_xscale, .yscale = image_yscale, .colour = col});
}

}  // namespace game
