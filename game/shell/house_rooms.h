#pragma once
// The house rooms, one row each: the room's name and folders, its opening in
// the house picture and the constants of its camera. The house screen, the
// cameras, the sound search, the cover rendering and the asset generator all
// read this one table; a new room is a row here and a folder in game/rooms/.
//
// Plain data only (the asset generator includes it too).
#include <array>
#include <cstddef>
#include <string_view>

namespace game::house {

// How a room's camera moves between the house and the room.
struct CameraConstants {
    double zoom;  // Z: the room's opening in the house is the room shrunk by Z
    double anchor_x, anchor_y;  // the house-screen point the room's corner comes from
    double house_origin_x, house_origin_y;  // the house picture's point drawn at the camera's position
    std::string_view own_cover_name;        // the cache name of the room's own cover
    double sign_scale;                      // the coming-soon sign's scale, times cover_scale
    double sign_offset;                     // the sign below its opening's centre
    double cover_step;                      // the cover's growth per frame
    int small_move_frames;                  // 0: no small moves towards the hamster
    bool small_move_waits;                  // a small move asked for while one runs is ignored
    bool black_bars;                        // small moves show black bars at the top and the bottom
    bool blocks_touch_while_moving;         // every frame of a move blocks the environment's touch
    bool fits_view;                         // the camera fits the view at its creation
    bool leaves_through_hamster;            // leaving first brings the view back if the hamster is busy
    bool back_stops_voice;                  // the back button silences the voice line first
};

struct HouseRoom {
    std::string_view name;          // "kitchen": its house button, its folders
    std::string_view room;          // the room's name in the game
    std::string_view folder;        // every asset of the room starts with it
    std::string_view sound_folder;  // the room's own sounds
    double dx, dy;                  // its opening in the house picture, from the house centre
    double shrink;                  // the cover's size over the opening's size
    std::string_view cover;         // the still picture of the room, in the house folder
    std::string_view cover_name;    // the cache name of the cover on the house screen
    CameraConstants camera;
};

inline constexpr std::size_t house_room_count = 4;

// In the order of the house screen's buttons.
inline constexpr std::array<HouseRoom, house_room_count> house_rooms{{
    {"attic", "rm_hamster_attic", "burrow_land/attic/", "burrow_land/attic/sound/", 23, -84, 3.59,
     "attic_bg_cover.png", "spr_hamster_room_attic",
     {.zoom = 3.6, .anchor_x = 394, .anchor_y = 123.5, .house_origin_x = 744, .house_origin_y = 316,
      .own_cover_name = "spr_attic_bg_cover", .sign_scale = 0.9, .sign_offset = 25.2,
      .cover_step = 0.4, .small_move_frames = 0, .small_move_waits = false, .black_bars = false,
      .blocks_touch_while_moving = false, .fits_view = false, .leaves_through_hamster = false,
      .back_stops_voice = true}},
    {"kitchen", "rm_hamster_kitchen", "burrow_land/kitchen/", "burrow_land/kitchen/sound/", -143, 81, 4.5,
     "kitchen_bg_cover.png", "spr_hamster_room_kitchen",
     {.zoom = 4.5, .anchor_x = 255, .anchor_y = 304.7, .house_origin_x = 577, .house_origin_y = 481,
      .own_cover_name = "spr_kitchen_bg_cover", .sign_scale = 0.9, .sign_offset = 31.5,
      .cover_step = 0.5, .small_move_frames = 60, .small_move_waits = false, .black_bars = true,
      .blocks_touch_while_moving = true, .fits_view = true, .leaves_through_hamster = true,
      .back_stops_voice = false}},
    {"gym", "rm_hamster_gym", "burrow_land/gym/", "burrow_land/gym/sounds/", 188, 81, 4.48, "gym_bg_cover.png",
     "spr_hamster_room_gym",
     {.zoom = 4.5, .anchor_x = 586, .anchor_y = 304.7, .house_origin_x = 908, .house_origin_y = 481,
      .own_cover_name = "spr_gym_bg_cover", .sign_scale = 0.9, .sign_offset = 31.5,
      .cover_step = 0.5, .small_move_frames = 30, .small_move_waits = true, .black_bars = false,
      .blocks_touch_while_moving = false, .fits_view = false, .leaves_through_hamster = true,
      .back_stops_voice = false}},
    {"garage", "rm_hamster_garage", "burrow_land/garage/", "burrow_land/garage/sound/", -143, 214, 4.5,
     "garage_bg_cover.png", "spr_hamster_room_garage",
     {.zoom = 4.5, .anchor_x = 255, .anchor_y = 438, .house_origin_x = 577, .house_origin_y = 614,
      .own_cover_name = "spr_garage_bg_cover", .sign_scale = 1, .sign_offset = 31.5,
      .cover_step = 0.5, .small_move_frames = 0, .small_move_waits = false, .black_bars = false,
      .blocks_touch_while_moving = false, .fits_view = false, .leaves_through_hamster = false,
      .back_stops_voice = false}},
}};

// The house screen's folder, which holds every room's cover.
inline constexpr std::string_view house_folder = "burrow_land/home/";

// The opening that is not a room yet: the coming-soon sign.
inline constexpr double coming_soon_dx = 188, coming_soon_dy = 217;

// The row of a room by its name ("gym") or its room name ("rm_hamster_gym"); null for any other.
constexpr const HouseRoom* find_house_room(std::string_view name) {
    for (const HouseRoom& r : house_rooms)
        if (r.name == name || r.room == name) return &r;
    return nullptr;
}

constexpr std::size_t house_room_index(const HouseRoom& r) { return static_cast<std::size_t>(&r - house_rooms.data()); }

}  // namespace game::house
