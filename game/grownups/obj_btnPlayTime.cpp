#include "game/grownups/obj_btnPlayTime.h"

#include "game/grownups/play_time_texts.h"
#include "game/shell/builtin_sprites.h"
#include "game/shell/play_time.h"
#include "game/shell/room_goto_ext.h"

namespace game {
namespace {

constexpr double icon_room = 30;  // the moon and the clock stand on the plate's left

}  // namespace

void obj_btnPlayTime::on_create() {
    obj_labelled_btn::on_create();
    sprite_index = builtin_sprite(game(), "spr_play_time");
    label_dx = icon_room;
    const PlayTimeTexts& texts = play_time_texts(g().current_mod);
    const int limit = play_limit(g().setting);
    set_label(std::string(texts.title) + "\n" +
              (limit == 0 ? std::string(texts.off) : with_number(texts.minutes, limit)));
}

void obj_btnPlayTime::on_user_event(int n) {
    if (n == button_action) room_goto_ext(game(), game().rooms.rm_playtime, 0, true);
}

}  // namespace game
