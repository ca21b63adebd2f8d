#include "game/grownups/obj_play_time_give.h"

#include "game/bedtime/play_controls.h"
#include "game/grownups/play_time_texts.h"
#include "game/shell/builtin_sprites.h"
#include "game/shell/dump_fields.h"
#include "game/shell/room_goto_ext.h"

namespace game {

void obj_play_time_give::set_kind(bool lift) {
    lifts_limit = lift;
    sprite_index = builtin_sprite(game(), "spr_play_give");
    label_margin = 12;
    const PlayTimeTexts& texts = play_time_texts(g().current_mod);
    set_label(lift ? texts.no_limit : texts.ten_more);
}

void obj_play_time_give::on_user_event(int n) {
    if (n != button_action) return;
    Game& gm = game();
    if (lifts_limit)
        end_limit_for_today(gm);
    else
        give_more_play(gm);
    room_goto_ext(gm, gm.rooms.rm_menu, 0, true);
}

void obj_play_time_give::dump_fields(DumpFields& f) const {
    obj_labelled_btn::dump_fields(f);
    f.add("lifts_limit", lifts_limit);
}

}  // namespace game
