#pragma once
// The monkey's check that a house room still answers a child: a piece of
// furniture at rest that a tap opens, where to tap it, and whether it has
// answered since. Kept to pieces that a single tap opens whatever else goes on
// (no hatch, no nest, no drawer that waits for the hamster), so that a
// tap that stays unanswered for long means a room that stopped answering.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "game/shell/game.h"

namespace soak {

struct RoomProbe {
    std::array<double, 2> at;        // where to tap, in the room
    std::function<bool()> answered;  // the piece has left its rest
    // How long the room may leave such taps unanswered: the kitchen holds its
    // furniture back while the hamster eats and the camera comes back; in the
    // other rooms a tap on furniture waits at most for a box flying back.
    int patience_steps;
};

// A probe for the house room the game is in, if it has a piece at rest to tap.
std::optional<RoomProbe> find_room_probe(game::Game& game);

// Where the furniture of a room built of one skeleton takes touches (the
// kitchen's, the gym's rectangles: left, top, right, bottom in the room), for
// a child who aims at the pieces there too, rims and all; none elsewhere.
std::vector<std::array<double, 4>> furniture_rects(game::Game& game);

}  // namespace soak
