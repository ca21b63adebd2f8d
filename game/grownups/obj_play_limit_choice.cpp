#include "game/grownups/obj_play_limit_choice.h"

#include "game/bedtime/play_controls.h"
#include "game/grownups/play_time_texts.h"
#include "game/shell/builtin_sprites.h"
#include "game/shell/dump_fields.h"
#include "game/shell/play_time.h"

namespace game {
namespace {

constexpr int label_blue = 14651441;  // RGB 49, 144, 223
constexpr int label_white = 16777215;

}  // namespace

void obj_play_limit_choice::set_minutes(int m) {
    minutes = m;
    sprite_index = builtin_sprite(game(), "spr_play_choice");
    const PlayTimeTexts& texts = play_time_texts(g().current_mod);
    set_label(m == 0 ? std::string(texts.off) : with_number(texts.minutes, m));
}

bool obj_play_limit_choice::chosen() const { return play_limit(g().setting) == minutes; }

void obj_play_limit_choice::on_step() {
    obj_labelled_btn::on_step();
    sprite_index = builtin_sprite(game(), chosen() ? "spr_play_choice_on" : "spr_play_choice");
    col = chosen() ? label_white : label_blue;
}

void obj_play_limit_choice::on_user_event(int n) {
    if (n == button_action) set_play_limit(game(), minutes);
}

void obj_play_limit_choice::dump_fields(DumpFields& f) const {
    obj_labelled_btn::dump_fields(f);
    f.add("minutes", minutes);
    f.add("chosen", chosen());
}

}  // namespace game
