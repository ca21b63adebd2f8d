#pragma once
// The house picture and its files. Where each room's cover sits behind the
// house is the room's row; the rooms' cameras draw the same house around a
// room.
#include <string>
#include <string_view>

#include "engine/core/room.h"
#include "game/house/coming_soon_opening.h"
#include "game/shell/house_room.h"

namespace game {

class Game;

namespace house {

inline constexpr std::string_view sprite_folder = house_folder;
inline constexpr double centre_x = 512, centre_y = 288;

// The files of the house folder and the cache names they are loaded under.
inline constexpr const char* house_file = "house.png";
inline constexpr const char* house_name = "spr_hamster_home";
inline constexpr const char* room_bg_file = "room_bg.png";
inline constexpr const char* room_bg_name = "spr_room_bg";
inline constexpr const char* sign_skeleton_file = "coming_soon_anim.json";
inline constexpr const char* sign_still_file = "coming_soon.png";
inline constexpr const char* sign_name = "spr_coming_soon";

inline std::string path(std::string_view file) { return std::string(sprite_folder).append(file); }

// The cache name of a room's night cover.
std::string night_cover_name(const HouseRoom& row);

// Where a point of a room's reference frame shows on the house screen, in
// the room's opening.
struct HousePoint {
    double x, y;
};
HousePoint in_opening(const HouseRoom& row, double room_x, double room_y);

// The house room of a name ("gym" gives rm_hamster_gym); no_room for anything else.
eng::RoomId room_of(const Game& game, std::string_view name);
eng::RoomId room_of(const Game& game, const HouseRoom& row);

// A room counts as visited once "visiting.json" holds its room name with true.
bool visited(const Game& game, std::string_view name);

}  // namespace house
}  // namespace game
