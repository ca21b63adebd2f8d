// The gym for the monkey: pieces that a tap opens; and its pieces' rectangles.
#include "game/rooms/gym/gym_layout.h"
#include "game/rooms/gym/obj_hamster_gym_environment.h"
#include "tests/soak/probe_kinds.h"

namespace soak {
namespace {

std::optional<RoomProbe> gym_probe(game::Game& game) {
    return track_probe<game::obj_hamster_gym_environment>(game, game::gym::rectangle_bbox, {1, 16, 17}, 4 * second);
}

std::vector<std::array<double, 4>> gym_furniture(game::Game& game) {
    return rects_of<game::obj_hamster_gym_environment>(game, game::gym::rectangle_bbox);
}

constexpr RoomTaps gym{.room = game::gym::house_row.room, .probe = gym_probe, .furniture = gym_furniture};
const RoomTapsRegistration registration{gym};

}  // namespace
}  // namespace soak
