#include "game/dialogs/scr_rate.h"

#include "game/dialogs/dialog_actions.h"
#include "game/dialogs/obj_dlg.h"
#include "game/shell/game.h"
#include "game/shell/settings.h"
#include "game/shell/store_links.h"

namespace game {

void scr_rate(Game& game) {
    scr_ok(game);
    game.services.device->open_url(store_link(game));
    game.g.setting.set("rate", 1.0);
    save_map(game, files::setting, game.g.setting);
}

bool rate_prompt_at_start(Game& game, bool first_start) {
    const Globals& g = game.g;
    if (g.run_count % 3 != 0 || !first_start || g.room_pre != game.rooms.rm_start) return false;
    if (game.services.os == eng::platform::Os::ios) {
        game.services.device->request_review();
        return false;
    }
    return g.setting.number("rate") == 0;
}

}  // namespace game
