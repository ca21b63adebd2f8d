// The kitchen for the monkey: pieces that a tap opens, which may wait while the
// hamster eats and the camera comes back; and its pieces' rectangles.
#include "game/rooms/kitchen/kitchen_layout.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_environment.h"
#include "tests/soak/probe_kinds.h"

namespace soak {
namespace {

std::optional<RoomProbe> kitchen_probe(game::Game& game) {
    return track_probe<game::obj_hamster_kitchen_environment>(game, game::kitchen::furniture_slots, {9, 21, 22},
                                                              15 * second);
}

std::vector<std::array<double, 4>> kitchen_furniture(game::Game& game) {
    return rects_of<game::obj_hamster_kitchen_environment>(game, game::kitchen::furniture_slots);
}

constexpr RoomTaps kitchen{
    .room = game::kitchen::house_row.room, .probe = kitchen_probe, .furniture = kitchen_furniture};
const RoomTapsRegistration registration{kitchen};

}  // namespace
}  // namespace soak
