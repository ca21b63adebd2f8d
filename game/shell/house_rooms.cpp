#include "game/shell/house_rooms.h"

#include <algorithm>
#include <vector>

namespace game::house {
namespace {

// Filled before main; rows and makers side by side, both in the buttons' order.
struct Registry {
    std::vector<const HouseRoom*> rows;
    std::vector<MakeRoom> makers;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

HouseRoomRegistration::HouseRoomRegistration(const HouseRoom& row, MakeRoom make) {
    Registry& r = registry();
    const auto at = std::upper_bound(r.rows.begin(), r.rows.end(), &row,
                                     [](const HouseRoom* a, const HouseRoom* b) { return reads_before(*a, *b); });
    r.makers.insert(r.makers.begin() + (at - r.rows.begin()), make);
    r.rows.insert(at, &row);
}

std::span<const HouseRoom* const> house_rooms() { return registry().rows; }

const HouseRoom* find_house_room(std::string_view name) {
    for (const HouseRoom* r : house_rooms())
        if (r->name == name || r->room == name) return r;
    return nullptr;
}

std::size_t house_room_index(const HouseRoom& row) {
    const auto rows = house_rooms();
    return static_cast<std::size_t>(std::find(rows.begin(), rows.end(), &row) - rows.begin());
}

MakeRoom house_room_maker(const HouseRoom& row) { return registry().makers[house_room_index(row)]; }

}  // namespace game::house
