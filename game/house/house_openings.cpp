#include "game/house/house_openings.h"

#include "game/house/evening_layout.h"
#include "game/shell/game.h"
#include "game/shell/house_rooms.h"
#include "game/shell/screen_geometry.h"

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

std::string night_cover_name(const HouseRoom& row) { return std::string(row.cover_name).append(night_suffix); }

HousePoint in_opening(const HouseRoom& row, double room_x, double room_y) {
    return {centre_x + row.dx + (room_x - ref_width / 2) / row.shrink,
            centre_y + row.dy + (room_y - ref_height / 2) / row.shrink};
}

}  // namespace game::house
