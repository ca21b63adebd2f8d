#include "game/services/waiting_dialogs.h"

#include <algorithm>
#include <vector>

#include "game/dialogs/obj_dlg.h"
#include "game/input/modal_frame.h"
#include "game/input/obj_btn.h"
#include "game/services/obj_update_offer.h"
#include "game/shell/dump_fields.h"
#include "game/shell/room_goto_ext.h"

namespace game {
namespace {

constexpr const char* rate_us = "rate_us";
constexpr const char* update_offer = "update_offer";

}  // namespace

bool house_screen_free(const Game& game) {
    const eng::Runtime& rt = game.rt;
    return rt.room() == game.rooms.rm_menu && game.g.bedtime != Bedtime::asleep && !room_change_under_way(game) &&
           !game.g.is_zooming && !modal_open(rt) && !any_button_frozen(rt);
}

void WaitingDialogs::add_rate_prompt() { waiting_.push_back({rate_us, {}}); }

void WaitingDialogs::add_update_offer(const Game& game, const std::string& version) {
    if (game.rt.count<obj_update_offer>() > 0) return;
    const auto offer =
        std::find_if(waiting_.begin(), waiting_.end(), [](const Waiting& w) { return w.kind == update_offer; });
    if (offer != waiting_.end()) {
        offer->version = version;
        return;
    }
    waiting_.push_back({update_offer, version});
}

void WaitingDialogs::open_next(Game& game) {
    if (waiting_.empty() || !house_screen_free(game)) return;
    const Waiting next = waiting_.front();
    waiting_.pop_front();
    if (next.kind == rate_us) {
        open_dialog(game, rate_us);
    } else {
        open_update_offer(game, next.version);
    }
}

void WaitingDialogs::dump(DumpFields& f) const {
    std::vector<std::string> kinds;
    for (const Waiting& w : waiting_) kinds.push_back(w.kind);
    f.add_list("waiting", kinds);
}

}  // namespace game
