#include "game/grownups/obj_btnOther.h"

#include "game/dialogs/obj_dlg.h"
#include "game/shell/builtin_sprites.h"
#include "game/shell/store_links.h"
#include "game/shell/text_sprites.h"

namespace game {
namespace {

constexpr int label_entry = 3;
constexpr double label_dy = 12;

}  // namespace

void obj_btnOther::on_create() {
    btn_auto_align = false;
    sprite_index = builtin_sprite(game(), "spr_btnOther");
    spr = spr_text(game(), label_entry);
}

void obj_btnOther::on_user_event(int n) {
    if (n != button_action) return;
    Game& gm = game();
    if (!gm.services.device->network_available()) {
        open_dialog(gm, "no_inet");
        return;
    }
    gm.services.device->open_url(developer_page(gm));
}

void obj_btnOther::on_draw() {
    obj_btn::on_draw();
    eng::Graphics& gfx = runtime().graphics();
    if (!gfx.sprite_exists(spr)) spr = spr_text(game(), label_entry);  // rebuilt after a language change
    // If the text still cannot be had, the plate stands without a label and the next draw tries
    // again.
    if (!gfx.sprite_exists(spr)) return;
    gfx.draw_sprite(
        {.sprite = spr, .x = x, .y = y + label_dy, .xscale = image_xscale, .yscale = image_yscale, .colour = col});
}

}  // namespace game
