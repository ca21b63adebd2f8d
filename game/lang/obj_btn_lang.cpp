#include "game/lang/obj_btn_lang.h"

#include "game/dialogs/obj_dlg.h"
#include "game/lang/flag_looks.h"
#include "game/lang/grid_return.h"
#include "game/lang/lang_control.h"
#include "game/lang/switch_language.h"
#include "game/shell/room_goto_ext.h"
#include "game/shell/settings.h"

namespace game {
namespace {

constexpr double glow_step = 0.06;
constexpr double glow_offset = 4;
constexpr double mark_dx = 80, mark_dy = -20;
constexpr double wifi_scale = 0.7;

}  // namespace

void obj_btn_lang::on_create() { btn_auto_align = false; }

void obj_btn_lang::on_pressed() {
    // A tap is the player's own choice, so a download that follows is not recorded as automatic by
    // finish_download.
    g().auto_lang = false;
    obj_btn::on_pressed();
}

void obj_btn_lang::on_user_event(int n) {
    if (n != button_action) return;
    Game& gm = game();
    if (!download) {
        set_milestone(gm, "first_press_lang");
        switch_language(gm, locale);
        room_goto_ext(gm, grid_return_room(gm), 0, true);
        return;
    }
    lang_control* control = the_lang_control(gm);
    if (control && gm.services.device->network_available()) {
        // The button goes with the grid; what it needs is copied first.
        const std::string code = locale;
        if (control->start_download(code)) {
            control->pending_loc = code;
            set_milestone(gm, "first_press_lang");
            return;
        }
    }
    open_dialog(gm, "no_inet");
}

void obj_btn_lang::on_draw() {
    eng::Graphics& gfx = runtime().graphics();
    Game& gm = game();
    if (blink) {
        hl_alpha += glow_step;
        if (hl_alpha > 2) hl_alpha -= 2;
        // hl_alpha runs from 0 to 2 and the distance from 1 makes it a fade: 0.5 gives 0.5, 1
        // gives 0, 1.5 gives 0.5. At 0.06 a draw, one cycle takes about 33 draws.
        const double a = std::abs(hl_alpha - 1);
        const int glow = flag_look(gm, locale, FlagLook::silhouette);
        // The four shifted silhouettes are drawn before the flag, so only their edges show around
        // it.
        for (auto [dx, dy] : {std::pair{1, 1}, {1, -1}, {-1, 1}, {-1, -1}})
            gfx.draw_sprite(
                {glow, 0, x + dx * glow_offset, y + dy * glow_offset, image_xscale, image_yscale, 0, hl_color, a});
    }
    // An installed language keeps its colours offline, since choosing it needs no network.
    const bool grey = !online && download;
    const int flag = grey ? flag_look(gm, locale, FlagLook::grey) : sprite_index;
    // If the grey picture could not be made, the coloured flag is drawn in its place.
    gfx.draw_sprite({flag >= 0 ? flag : sprite_index, 0, x, y, image_xscale, image_yscale, 0, 0xFFFFFF, image_alpha});
    if (sel) gfx.draw_sprite({marks.sel, 0, x + mark_dx, y + mark_dy, image_xscale, image_yscale});
    if (download) gfx.draw_sprite({marks.download, 0, x + mark_dx, y + mark_dy, image_xscale, image_yscale});
    if (grey) gfx.draw_sprite({marks.wifi, 0, x, y, wifi_scale, wifi_scale});
}

void obj_btn_lang::dump_fields(DumpFields& f) const {
    obj_btn::dump_fields(f);
    f.add("locale", locale);
    f.add("online", online);
    f.add("download", download);
    f.add("sel", sel);
    f.add("blink", blink);
}

}  // namespace game
