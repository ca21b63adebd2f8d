/*
 * Finds a room's row in the table of house rooms and from it the room's id or visited flag; an
 * unknown name gives no_room or false.
 */
#include "game/house/house_openings.h"

#include "game/shell/game.h"

namespace game::house {

eng::RoomId room_of(const Game& game, const HouseRoom& row) { return game.rooms.house[house_room_index(row)]; }

eng::RoomId room_of(const Game& game, std::string_view name) {
    const HouseRoom* row = find_house_room(name);
    return row ? room_of(game, *row) : eng::no_room;
}

bool visited(const Game& game, std::string_view name) {
    const HouseRoom* row = find_house_room(name);
    return row && game.g.visiting.boolean(std::string(row->room));
}

}  // namespace game::house
