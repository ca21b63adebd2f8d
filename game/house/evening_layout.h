#pragma once
// The evening house, as data: its picture, the rooms' night covers (each room
// as by day with its backdrop's night form where it has one, its hamster gone
// to bed) and the lamp light they show in. Each
// room's bed is in its row: a place in the room's reference frame, shrunk
// into the room's opening like the cover. Plain data only (the asset
// generator includes it too).
#include <string>
#include <string_view>

namespace game::house {

inline constexpr const char* evening_house_file = "house_evening.png";
inline constexpr const char* evening_house_name = "spr_hamster_home_evening";
inline constexpr const char* sleeper_skeleton_file = "hamster_sleep.json";
inline constexpr const char* sleeper_name = "spr_hamster_sleep";
// A picture's night form (a room's night cover, a backdrop's night form) is
// its file with this before its extension, and its cache name the picture's
// with it after.
inline constexpr std::string_view night_suffix = "_night";
// "kitchen_bg_cover.png" gives "kitchen_bg_cover_night.png".
inline std::string night_file(std::string_view picture) {
    const std::string_view stem = picture.substr(0, picture.rfind('.'));
    return std::string(stem).append(night_suffix).append(picture.substr(stem.size()));
}

// What the rooms' pictures are drawn in at night: a warm lamp (blue, green and red bytes).
inline constexpr int lamp_light = (168 << 16) | (212 << 8) | 240;

// The sleeping hamster's animations: breathing with its little z's, and a
// wriggle when a finger taps its room.
inline constexpr const char* sleep_animation = "sleep";
inline constexpr const char* stir_animation = "stir";

}  // namespace game::house
