// The constants of the four rooms' cameras.
#include "game/house/room_camera.h"
#include "game/rooms/gym/obj_hamster_gym_environment.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_environment.h"

namespace game {
namespace {

// Looks up the room's environment on every call and gives the address of its is_block_touch, or
// null when the room has none. The address points into that instance, so it must not outlive it.
template <class Environment>
bool* touch_block_of(eng::Runtime& rt) {
    Environment* env = rt.first<Environment>();
    return env ? &env->is_block_touch : nullptr;
}

}  // namespace

const CameraConstants kitchen_camera{.zoom = 4.5,
                                     .anchor_x = 255,
                                     .anchor_y = 304.7,
                                     .house_origin_x = 577,
                                     .house_origin_y = 481,
                                     .own_cover = "kitchen_bg_cover.png",
                                     .own_cover_name = "spr_kitchen_bg_cover",
                                     .own_cover_dx = 0,
                                     .room_cord_arr = {{{"attic", 23, -84, 3.59},
                                                        {"gym", 188, 81, 4.48},
                                                        {"garage", -143, 214, 4.5},
                                                        {nullptr, 188, 217, 1}}},
                                     .sign_scale = 0.9,
                                     .sign_offset = 31.5,
                                     .cover_step = 0.5,
                                     .small_move_frames = 60,
                                     .small_move_waits = false,
                                     .black_bars = true,
                                     .blocks_touch_while_moving = true,
                                     .fits_view = true,
                                     .leaves_through_hamster = true,
                                     .back_stops_voice = false,
                                     .touch_block = &touch_block_of<obj_hamster_kitchen_environment>};

// The gym's opening lies 331 pixels of the house picture to the right of the kitchen's, so
// anchor_x and house_origin_x are both larger by 331 (255 to 586, 577 to 908). Change them
// together: the anchor places the other rooms' covers and the origin places the house, which would
// drift apart. With small_move_waits a small move asked for during another is dropped, where the
// kitchen replaces the running one. A full small move to the right takes off 30 * 0.8 = 24 % of
// the room's size.
const CameraConstants gym_camera{.zoom = 4.5,
                                 .anchor_x = 586,
                                 .anchor_y = 304.7,
                                 .house_origin_x = 908,
                                 .house_origin_y = 481,
                                 .own_cover = "gym_bg_cover.png",
                                 .own_cover_name = "spr_gym_bg_cover",
                                 .own_cover_dx = 0,
                                 .room_cord_arr = {{{"kitchen", -143, 80.5, 4.5},
                                                    {"attic", 23, -84, 3.59},
                                                    {"garage", -143, 214, 4.5},
                                                    {nullptr, 188, 217, 1}}},
                                 .sign_scale = 0.9,
                                 .sign_offset = 31.5,
                                 .cover_step = 0.5,
                                 .small_move_frames = 30,
                                 .small_move_waits = true,
                                 .black_bars = false,
                                 .blocks_touch_while_moving = false,
                                 .fits_view = false,
                                 .leaves_through_hamster = true,
                                 .back_stops_voice = false,
                                 .touch_block = &touch_block_of<obj_hamster_gym_environment>};

// With small_move_frames at 0 small_move returns at once. start_small_move divides by that number,
// so leaves_through_hamster has to stay false here: final_zoom would reach the division whenever
// the hamster is not idle. Against the kitchen, anchor_y and house_origin_y are both about 133
// larger, as this opening lies lower in the house.
const CameraConstants garage_camera{.zoom = 4.5,
                                    .anchor_x = 255,
                                    .anchor_y = 438,
                                    .house_origin_x = 577,
                                    .house_origin_y = 614,
                                    .own_cover = "garage_bg_cover.png",
                                    .own_cover_name = "spr_garage_bg_cover",
                                    .own_cover_dx = 0,
                                    .room_cord_arr = {{{"kitchen", -143, 81, 4.5},
                                                       {"attic", 23, -84, 3.59},
                                                       {"gym", 188, 81, 4.48},
                                                       {nullptr, 188, 217, 1}}},
                                    .sign_scale = 1,
                                    .sign_offset = 31.5,
                                    .cover_step = 0.5,
                                    .small_move_frames = 0,
                                    .small_move_waits = false,
                                    .black_bars = false,
                                    .blocks_touch_while_moving = false,
                                    .fits_view = false,
                                    .leaves_through_hamster = false,
                                    .back_stops_voice = false,
                                    .touch_block = nullptr};

// Two values follow the zoom and must be worked out again if it changes. cover_step is a ninth of
// it (0.4 / 3.6, like 0.5 / 4.5), so the house grows at the same relative speed in all four rooms;
// sign_offset is 7 pixels of the house picture times the zoom (7 * 3.6 = 25.2, 7 * 4.5 = 31.5).
// back_stops_voice counts here because the attic leaves directly; the way through final_zoom stops
// the voice whatever the flag says.
const CameraConstants attic_camera{.zoom = 3.6,
                                   .anchor_x = 394,
                                   .anchor_y = 123.5,
                                   .house_origin_x = 744,
                                   .house_origin_y = 316,
                                   .own_cover = "attic_bg_cover.png",
                                   .own_cover_name = "spr_attic_bg_cover",
                                   .own_cover_dx = -5,
                                   .room_cord_arr = {{{"kitchen", -143, 80.5, 4.5},
                                                      {"gym", 188, 81, 4.48},
                                                      {"garage", -143, 214, 4.5},
                                                      {nullptr, 188, 217, 1}}},
                                   .sign_scale = 0.9,
                                   .sign_offset = 25.2,
                                   .cover_step = 0.4,
                                   .small_move_frames = 0,
                                   .small_move_waits = false,
                                   .black_bars = false,
                                   .blocks_touch_while_moving = false,
                                   .fits_view = false,
                                   .leaves_through_hamster = false,
                                   .back_stops_voice = true,
                                   .touch_block = nullptr};

}  // namespace game
