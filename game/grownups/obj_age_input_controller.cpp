/*
 * Listens for consent messages and turns them into a pending age-gate request or a single report
 * of the consent state.
 */
#include "game/grownups/obj_age_input_controller.h"

#include "engine/storage/ini_file.h"
#include "game/services/send_event.h"
#include "game/shell/settings.h"

namespace game {

void obj_age_input_controller::on_create() {
    persistent = true;
    NameRoomMenu = game().rooms.rm_menu;
}

void obj_age_input_controller::on_async(const eng::ValueMap& event) {
    // Async events from other sources arrive here too and are dropped.
    if (event.text("id") != "iron_source" || event.text("type") != "cmp") return;
    const std::string action = event.text("action");
    if (action == "age_gate") {
        // Only 0 is raised to 1, so a repeated request does not overwrite another state.
        if (g().show_age_window == 0) g().show_age_window = 1;
    } else if (action == "consent_get") {
        report_consent_once();
    }
}

void obj_age_input_controller::report_consent_once() {
    Game& gm = game();
    auto info = eng::storage::IniFile::load(gm.files, files::consent_info);
    // The "init" mark is kept in a file, so the report is not repeated on later runs.
    if (info.get_real("consent", "init", 0) != 0) return;
    send_event(gm, "ads_counter", {std::string("consent"), gm.services.consent->consent_state()});
    info.set_real("consent", "init", 1);
    info.save(gm.files, files::consent_info);
}

}  // namespace game
