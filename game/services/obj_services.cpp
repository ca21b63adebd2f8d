#include "game/services/obj_services.h"

#include "game/audio/house_music.h"

namespace game {

void obj_services::on_create() {
    persistent = true;
    depth = -200;
}

void obj_services::on_room_start() { house_music_rule(game()); }

void obj_services::on_room_end() {
    const eng::RoomId left = runtime().room();
    if (left != game().rooms.rm_free_res) g().room_pre = left;
}

}  // namespace game
