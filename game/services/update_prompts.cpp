/*
 * Decides when to ask for an update offer and records how the offers ended. update_check only
 * reads updMap; on_update_report changes it, so the pause runs from the last close and not from
 * the last request.
 */
#include "game/services/update_prompts.h"

#include "game/shell/game.h"
#include "game/shell/settings.h"

namespace game {
namespace {

constexpr std::int64_t offer_pause_seconds = 2 * 24 * 60 * 60;
constexpr double closes_allowed = 2;

}  // namespace

void update_check(Game& game) {
    if (!game.services.update) return;
    const eng::ValueMap& upd = game.g.updMap;
    // Without a stored close the default date stands in for it. The comparison is strict: exactly
    // 172800 seconds after a close is still too early.
    const eng::DateTime last = upd.datetime("last_showFlex").value_or(eng::DateTime{});
    if (last.seconds + offer_pause_seconds < game.rt.clock().now().seconds &&
        upd.number("flexible_start") < closes_allowed) {
        game.services.update->request_offer(eng::platform::Update::flexible);
    }
}

void on_update_report(Game& game, const eng::ValueMap& event) {
    if (event.text("id") != "Update") return;
    eng::ValueMap& upd = game.g.updMap;
    const std::string what = event.text("event");
    if (what == "Flexible_close") {
        upd.set("last_showFlex", game.rt.clock().now());
        // The first close gives 1, which still allows an offer after the pause; the second gives
        // 2, which blocks it.
        upd.set("flexible_start", upd.number("flexible_start") + 1);
        save_map(game, files::upd_map, upd);
    } else if (what == "Last_ver") {
        for (const char* key : {"flexible_start", "immediate_start", "last_showFlex"})
            upd.set(key, *upd_map_defaults().find(key));
        save_map(game, files::upd_map, upd);
    } else if (what == "Immediate_close") {
        upd.set("immediate_start", 1.0);
    }
}

}  // namespace game
