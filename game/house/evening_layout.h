#pragma once
// The evening house, as data: its picture, the rooms' night covers (each room
// as by day, its hamster gone to bed), the lamp light they show in, and the
// bed in each room: a place in the room's reference frame, shrunk into the
// room's opening like the cover. Plain data only (the asset generator
// includes it too).
#include <array>
#include <string>
#include <string_view>

#include "game/shell/house_rooms.h"

namespace game::house {

inline constexpr const char* evening_house_file = "house_evening.png";
inline constexpr const char* evening_house_name = "spr_hamster_home_evening";
inline constexpr const char* sleeper_skeleton_file = "hamster_sleep.json";
inline constexpr const char* sleeper_name = "spr_hamster_sleep";
// A night cover is the cover's file with this before its extension, and its
// cache name the cover's with it after.
inline constexpr std::string_view night_suffix = "_night";
// "kitchen_bg_cover.png" gives "kitchen_bg_cover_night.png".
inline std::string night_cover_file(std::string_view cover) {
    const std::string_view stem = cover.substr(0, cover.rfind('.'));
    return std::string(stem).append(night_suffix).append(cover.substr(stem.size()));
}

// What the rooms' pictures are drawn in at night: a warm lamp (blue, green and red bytes).
inline constexpr int lamp_light = (168 << 16) | (212 << 8) | 240;

// The sleeping hamster's animations: breathing with its little z's, and a
// wriggle when a finger taps its room.
inline constexpr const char* sleep_animation = "sleep";
inline constexpr const char* stir_animation = "stir";

struct Bed {
    std::string_view room;  // the table's name of the room
    double x, y;            // the bed's foot in the room, where the hamster stands by day
};

inline constexpr std::array<Bed, house_room_count> beds{{
    {"attic", 512, 478},
    {"kitchen", 560, 540},
    {"gym", 512, 330},
    {"garage", 512, 478},
}};

constexpr const Bed* find_bed(std::string_view room) {
    for (const Bed& b : beds)
        if (b.room == room) return &b;
    return nullptr;
}

}  // namespace game::house
