#include "game/house/house_openings.h"

#include "game/shell/game.h"

namespace game::house {

const Opening* find_opening(std::string_view room) {
    for (const Opening& o : btn_cord_arr)
        if (o.cover && room == o.name) return &o;
    return nullptr;
}

eng::RoomId room_of(const Game& game, std::string_view name) {
    if (name == "gym") return game.rooms.rm_hamster_gym;
    if (name == "kitchen") return game.rooms.rm_hamster_kitchen;
    if (name == "attic") return game.rooms.rm_hamster_attic;
    if (name == "garage") return game.rooms.rm_hamster_garage;
    return eng::no_room;
}

bool visited(const Game& game, std::string_view name) {
    return game.g.visiting.boolean("rm_hamster_" + std::string(name));
}

}  // namespace game::house
