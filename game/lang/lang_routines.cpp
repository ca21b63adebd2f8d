#include "game/lang/lang_routines.h"

#include "game/dialogs/obj_dlg.h"
#include "game/lang/lang_control.h"
#include "game/lang/switch_language.h"
#include "game/shell/game.h"
#include "game/shell/room_goto_ext.h"

namespace game {

void scr_retry_download(Game& game) {
    lang_control* control = the_lang_control(game);
    if (!control) return;
    if (!game.services.device->network_available()) {
        control->network_notice();
        return;
    }
    // The dialogs close only once the download has started; a refused one leaves them open for
    // another try. auto_lang makes finish_download count the result as automatic.
    if (control->offers(control->pending_loc) && control->start_download(control->pending_loc)) {
        game.g.auto_lang = true;
        close_dialogs(game);
    }
}

void scr_def_lang(Game& game) {
    switch_language(game, "en");
    room_goto_ext(game, game.rooms.rm_menu, 0, true);
}

void scr_another_lang(Game& game) { close_dialogs(game); }

void add_language_routines(Game& game) {
    game.routines["scr_retry_download"] = scr_retry_download;
    game.routines["scr_def_lang"] = scr_def_lang;
    game.routines["scr_another_lang"] = scr_another_lang;
}

}  // namespace game
