#pragma once
// The monkey's check that a house room still answers a child: a piece of
// furniture at rest that a tap opens, where to tap it, and whether it has
// answered since. Kept to pieces that a single tap opens whatever else goes on
// (no hatch, no nest, no drawer that waits for the hamster), so that a
// tap that stays unanswered for long means a room that stopped answering.
#include <array>
#include <functional>
#include <optional>
#include <string_view>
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

// Where the furniture of a room built of one skeleton takes touches (its
// rectangles: left, top, right, bottom in the room), for a child who aims at
// the pieces there too, rims and all; none elsewhere.
std::vector<std::array<double, 4>> furniture_rects(game::Game& game);

// What the monkey knows of a house room, from the room's own folder
// (tests/soak/<room>/): its probe and its furniture's rectangles, if any.
struct RoomTaps {
    std::string_view room;  // the room's name in the game
    std::optional<RoomProbe> (*probe)(game::Game& game) = nullptr;
    std::vector<std::array<double, 4>> (*furniture)(game::Game& game) = nullptr;
};

// Registers a room's taps as the program starts: one object of this type, at
// namespace scope in the room's folder, per room.
class RoomTapsRegistration {
public:
    explicit RoomTapsRegistration(const RoomTaps& taps);
};

}  // namespace soak
