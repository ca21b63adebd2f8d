/*
 * Follows the store link, and decides at the start of a run whether to ask for a rating.
 */
#include "game/dialogs/scr_rate.h"

#include "game/dialogs/dialog_actions.h"
#include "game/dialogs/obj_dlg.h"
#include "game/shell/store_links.h"
#include "game/shell/game.h"
#include "game/shell/settings.h"

namespace game {

void scr_rate(Game& game) {
    scr_ok(game);
    game.services.device->open_url(store_link(game));
    game.g.setting.set("rate", 1.0);
    save_map(game, files::setting, game.g.setting);
}

void rate_prompt_at_start(Game& game, bool first_start) {
    const Globals& g = game.g;
    // Run counts 3, 6 and 9 pass the first test; 4 and 5 do not.
    if (g.run_count % 3 != 0 || !first_start || g.room_pre != game.rooms.rm_start) return;
    if (game.services.os == eng::platform::Os::ios) {
        // On iOS the "rate" setting is not consulted, so the request is repeated on later third
        // starts.
        game.services.device->request_review();
    } else if (g.setting.number("rate") == 0) {
        open_dialog(game, "rate_us");
    }
}

}  // namespace game
