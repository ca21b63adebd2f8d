#pragma once
// The house picture and its openings: where each room's cover sits behind the
// house on the house screen, as offsets from the house centre, and by how much
// it is shrunk there. The rooms' cameras draw the same house around a room.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/room.h"

namespace game {

class Game;

namespace house {

inline constexpr const char* sprite_folder = "burrow_land/home/";
inline constexpr double centre_x = 512, centre_y = 288;

// The files of the house folder and the cache names they are loaded under.
inline constexpr const char* house_file = "house.png";
inline constexpr const char* house_name = "spr_hamster_home";
inline constexpr const char* room_bg_file = "room_bg.png";
inline constexpr const char* room_bg_name = "spr_room_bg";
inline constexpr const char* sign_skeleton_file = "coming_soon_anim.json";
inline constexpr const char* sign_still_file = "coming_soon.png";
inline constexpr const char* sign_name = "spr_coming_soon";

struct Opening {
    const char* name;        // the room's name; empty for the coming-soon opening
    double dx, dy;           // from the house centre
    const char* cover;       // the room's cover in the house folder; null for coming soon
    const char* cover_name;  // the cache name of the cover on the house screen
    double shrink;           // cover size / opening size
};

inline constexpr std::array<Opening, 5> btn_cord_arr{{
    {"attic", 23, -84, "attic_bg_cover.png", "spr_hamster_room_attic", 3.59},
    {"kitchen", -143, 81, "kitchen_bg_cover.png", "spr_hamster_room_kitchen", 4.5},
    {"gym", 188, 81, "gym_bg_cover.png", "spr_hamster_room_gym", 4.48},
    {"garage", -143, 214, "garage_bg_cover.png", "spr_hamster_room_garage", 4.5},
    {"", 188, 217, nullptr, nullptr, 1},
}};

// The opening of a room by its name; null for any other name.
const Opening* find_opening(std::string_view room);

inline std::string path(const char* file) { return std::string(sprite_folder) + file; }

// The house room of a name ("gym" gives rm_hamster_gym); no_room for anything else.
eng::RoomId room_of(const Game& game, std::string_view name);

// A room counts as visited once "visiting.json" holds its room name with true.
bool visited(const Game& game, std::string_view name);

}  // namespace house
}  // namespace game
