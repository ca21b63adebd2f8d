// The garage for the monkey: a piece of furniture that a single tap opens (not
// the hatch, not the deep drawer, nor one whose item the hamster holds).
#include "game/rooms/common/item_rects.h"
#include "game/rooms/garage/garage_layout.h"
#include "game/rooms/garage/obj_hamster_garage_environment.h"
#include "game/rooms/garage/obj_hamster_garage_hamster.h"
#include "tests/soak/probe_kinds.h"

namespace soak {
namespace {

std::optional<RoomProbe> garage_probe(game::Game& game) {
    return piece_probe<game::obj_hamster_garage_environment>(
        game,
        [&game](const game::obj_hamster_garage_environment& p) {
            return p.is_furniture() && p.index != game::garage::hatch && p.index != game::garage::deep_drawer &&
                   !in_use(game.rt.first<game::obj_hamster_garage_hamster>(), p.anim_idx);
        },
        [](std::array<double, 2> at) { return game::first_item_at(game::garage::bbox_arr, at[0], at[1]) >= 0; });
}

constexpr RoomTaps garage{.room = game::garage::house_row.room, .probe = garage_probe};
const RoomTapsRegistration registration{garage};

}  // namespace
}  // namespace soak
