#include "game/services/obj_services.h"
#include "game/shell/dump_fields.h"

#include "game/audio/house_music.h"
#include "game/dialogs/scr_rate.h"
#include "game/lang/draw_text_outline.h"
#include "game/lang/spr_text.h"
#include "game/services/update_prompts.h"

namespace game {

void obj_services::on_create() {
    persistent = true;
    depth = -200;
    // The font must be chosen before build_spr_text, which gets it through lang.
    if (game().services.os == eng::platform::Os::android) lang.font_family = "Roboto";
    build_spr_text(game(), lang);
    first_start = true;
    Game& gm = game();
    const auto post = [&rt = runtime()](eng::ValueMap e) { rt.post_async(std::move(e)); };
    // The game reads none of the remote configuration's values; only its readiness counts.
    if (gm.services.remote_config) gm.services.remote_config->start({}, post);
    if (gm.services.update) gm.services.update->start(post);
}

void obj_services::on_room_start() {
    Game& gm = game();
    house_music_rule(gm);
    if (g().room_pre == gm.rooms.rm_langSel) rebuild_spr_text(gm, lang);
    if (runtime().room() == gm.rooms.rm_menu) {
        if (rate_prompt_at_start(gm, first_start)) waiting.add_rate_prompt();
        first_start = false;
        alarm[update_check_alarm] = update_check_delay;
    }
}

void obj_services::on_step() { waiting.open_next(game()); }

void obj_services::on_room_end() {
    release_outline_texts(game(), lang);
    const eng::RoomId left = runtime().room();
    // rm_free_res is passed over, so after it room_pre still names the room before it.
    if (left != game().rooms.rm_free_res) g().room_pre = left;
}

void obj_services::on_alarm(int n) {
    // A child who has left the house screen meanwhile is asked at the next visit.
    if (n == update_check_alarm && runtime().room() == game().rooms.rm_menu) update_check(game());
}

void obj_services::on_async(const eng::ValueMap& event) {
    const std::string id = event.text("id");
    if (id == "remote_config") {
        if (event.number("fetch") != 0) g().remote_init = true;
    } else if (id == "Update") {
        on_update_report(game(), event);
    } else if (id == "update_offer") {
        waiting.add_update_offer(game(), event.text("version"));
    }
}

void obj_services::dump_fields(DumpFields& f) const {
    obj_lang_owner::dump_fields(f);
    f.add("first_start", first_start);
    waiting.dump(f);
}

}  // namespace game
