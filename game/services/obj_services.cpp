#include "game/services/obj_services.h"

#include "game/audio/house_music.h"
#include "game/lang/draw_text_outline.h"
#include "game/lang/spr_text.h"

namespace game {

void obj_services::on_create() {
    persistent = true;
    depth = -200;
    if (game().services.os == eng::platform::Os::android) lang.font_family = "Roboto";
    build_spr_text(game(), lang);
}

void obj_services::on_room_start() {
    house_music_rule(game());
    if (g().room_pre == game().rooms.rm_langSel) rebuild_spr_text(game(), lang);
}

void obj_services::on_room_end() {
    release_outline_texts(game(), lang);
    const eng::RoomId left = runtime().room();
    if (left != game().rooms.rm_free_res) g().room_pre = left;
}

}  // namespace game
