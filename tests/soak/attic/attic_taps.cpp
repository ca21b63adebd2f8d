// The attic for the monkey: a drawer, closet or safe that a single tap opens
// (not the front drawer, nor one whose item the hamster holds).
#include "game/rooms/attic/attic_layout.h"
#include "game/rooms/attic/obj_hamster_attic_environment.h"
#include "game/rooms/attic/obj_hamster_attic_hamster.h"
#include "game/rooms/common/item_rects.h"
#include "tests/soak/probe_kinds.h"

namespace soak {
namespace {

std::optional<RoomProbe> attic_probe(game::Game& game) {
    const double hx = game.rt.room_def(game.rt.room()).width / 2, hy = game.rt.room_def(game.rt.room()).height / 2;
    return piece_probe<game::obj_hamster_attic_environment>(
        game,
        [&game](const game::obj_hamster_attic_environment& p) {
            const game::attic::Kind k = p.row().kind;
            return (k == game::attic::Kind::drawer || k == game::attic::Kind::closet || k == game::attic::Kind::safe) &&
                   p.index != game::attic::front_drawer &&
                   !in_use(game.rt.first<game::obj_hamster_attic_hamster>(), p.anim_idx);
        },
        [hx, hy](std::array<double, 2> at) {
            return game::first_item_at(game::attic::bbox_arr, at[0] - hx, at[1] - hy) >= 0;
        });
}

constexpr RoomTaps attic{.room = game::attic::house_row.room, .probe = attic_probe};
const RoomTapsRegistration registration{attic};

}  // namespace
}  // namespace soak
