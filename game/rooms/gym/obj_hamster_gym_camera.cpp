#include "game/rooms/gym/obj_hamster_gym_camera.h"

#include "game/rooms/gym/gym_layout.h"

namespace game {
namespace {

constexpr house::CameraDescription camera{
    .zoom = 4.5,
    .anchor_x = 586,
    .anchor_y = 304.7,
    .house_origin_x = 908,
    .house_origin_y = 481,
    .own_cover_name = "spr_gym_bg_cover",
    .sign_scale = 0.9,
    .sign_offset = 31.5,
    .cover_step = 0.5,
    .small_moves = {.frames = 30, .waits = true},
    .leaving = house::Leaving::after_hamster,
};

}  // namespace

obj_hamster_gym_camera::obj_hamster_gym_camera() : obj_hamster_camera(gym::house_row, camera) {}

}  // namespace game
