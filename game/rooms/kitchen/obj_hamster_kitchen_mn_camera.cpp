#include "game/rooms/kitchen/obj_hamster_kitchen_mn_camera.h"

#include "game/rooms/kitchen/kitchen_layout.h"

namespace game {
namespace {

constexpr house::CameraDescription camera{
    .zoom = 4.5,
    .anchor_x = 255,
    .anchor_y = 304.7,
    .house_origin_x = 577,
    .house_origin_y = 481,
    .own_cover_name = "spr_kitchen_bg_cover",
    .sign_scale = 0.9,
    .sign_offset = 31.5,
    .cover_step = 0.5,
    .small_moves = {.frames = 60, .black_bars = true},
    .blocks_touch_while_moving = true,
    .leaving = house::Leaving::after_hamster,
};

}  // namespace

obj_hamster_kitchen_mn_camera::obj_hamster_kitchen_mn_camera() : obj_hamster_camera(kitchen::house_row, camera) {}

}  // namespace game
