#include "game/dialogs/dialog_actions.h"

#include <string>

#include "engine/core/log.h"
#include "game/dialogs/obj_dlg.h"
#include "game/dialogs/scr_rate.h"
#include "game/shell/game.h"

namespace game {
namespace {

struct Action {
    std::string_view name;
    void (*run)(Game&);
};

// The feedback action of the platform; the dialog stays open behind it.
void leave_feedback(Game& game) { game.services.device->leave_feedback(); }

// The dialogs' own routines, the rating's among them; those of the subsystems
// above (the language selection's) are offered through game.routines.
constexpr Action actions[] = {
    {"scr_ok", scr_ok},
    {"scr_yes_exit", scr_yes_exit},
    {"scr_rate", scr_rate},
    {"leave_feedback", leave_feedback},
};

}  // namespace

void scr_ok(Game& game) {
    game.rt.each<obj_dlg>([](obj_dlg& d) { d.event_user(0); });
}

void scr_yes_exit(Game& game) { game.rt.end_game(); }

void run_dialog_action(Game& game, std::string_view name) {
    for (const Action& a : actions) {
        if (a.name == name) {
            a.run(game);
            return;
        }
    }
    if (auto it = game.routines.find(name); it != game.routines.end()) {
        it->second(game);
        return;
    }
    eng::log::line("dialog action missing: " + std::string(name));
}

}  // namespace game
