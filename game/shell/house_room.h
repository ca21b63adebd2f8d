#pragma once
// A house room's row: its name and folders, its opening in the house picture
// and its cover. Each room states its own in its table
// (game/rooms/<room>/<room>_layout.h), which the game and the asset generator
// both read.
//
// Plain data only (the asset generator includes it too).
#include <string_view>

namespace game::house {

// The house screen's folder, which holds every room's cover.
inline constexpr std::string_view house_folder = "burrow_land/home/";

struct HouseRoom {
    std::string_view name;          // "kitchen": its house button, its folders
    std::string_view room;          // the room's name in the game
    std::string_view folder;        // every asset of the room starts with it
    std::string_view sound_folder;  // the room's own sounds
    double dx, dy;                  // its opening in the house picture, from the house centre
    double shrink;                  // the cover's size over the opening's size
    std::string_view cover;         // the still picture of the room, in the house folder
    std::string_view cover_name;    // the cache name of the cover on the house screen
    double bed_x, bed_y;            // at bedtime the hamster sleeps in a bed whose foot stands here in the room
};

// The order of the house screen's buttons: the openings as the house picture
// is read, the upper ones first, then from the left.
constexpr bool reads_before(const HouseRoom& a, const HouseRoom& b) { return a.dy != b.dy ? a.dy < b.dy : a.dx < b.dx; }

}  // namespace game::house
