#include "game/shell/room_goto_ext.h"

#include "game/shell/game.h"
#include "game/shell/load_sprite.h"
#include "game/shell/obj_free_res.h"
#include "game/shell/obj_swap_room.h"

namespace game {

void room_goto_ext(Game& game, eng::RoomId room, int type, bool release) {
    eng::Runtime& rt = game.rt;
    if (release && rt.room() != game.rooms.rm_free_res) {
        auto& detour = rt.create<obj_free_res>(1, 1, obj_free_res::depth_in_front);
        detour.rmm = room;
        detour.type = type;
        return;
    }
    if (release) FreeRes(game);
    rt.room_goto(room);
    auto& swap = rt.create<obj_swap_room>(0, 0, -1);
    swap.type = type;
    swap.event_user(0);
}

bool room_change_under_way(const Game& game) {
    return game.rt.pending_room() != eng::no_room || game.rt.count<obj_free_res>() > 0;
}

}  // namespace game
