#include "tests/soak/room_probe.h"

namespace soak {
namespace {

// Filled before main.
std::vector<const RoomTaps*>& registry() {
    static std::vector<const RoomTaps*> rooms;
    return rooms;
}

const RoomTaps* taps_of(game::Game& game) {
    for (const RoomTaps* taps : registry())
        if (taps->room == game.rt.room_name()) return taps;
    return nullptr;
}

}  // namespace

RoomTapsRegistration::RoomTapsRegistration(const RoomTaps& taps) { registry().push_back(&taps); }

std::optional<RoomProbe> find_room_probe(game::Game& game) {
    const RoomTaps* taps = taps_of(game);
    return taps && taps->probe ? taps->probe(game) : std::nullopt;
}

std::vector<std::array<double, 4>> furniture_rects(game::Game& game) {
    const RoomTaps* taps = taps_of(game);
    return taps && taps->furniture ? taps->furniture(game) : std::vector<std::array<double, 4>>{};
}

}  // namespace soak
