#include "game/house/obj_hamster_room_btn.h"

#include "game/house/house_openings.h"
#include "game/shell/room_goto_ext.h"

namespace game {

eng::RoomId obj_hamster_room_btn::get_room() const { return house::room_of(game(), game_name); }

void obj_hamster_room_btn::on_pressed() {
    // No cross-fade: the room's camera starts from this picture.
    if (const eng::RoomId room = get_room(); room != eng::no_room) room_goto_ext(game(), room, -1, true);
}

}  // namespace game
