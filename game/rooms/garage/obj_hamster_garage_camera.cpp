#include "game/rooms/garage/obj_hamster_garage_camera.h"

#include "game/rooms/garage/garage_layout.h"

namespace game {
namespace {

constexpr house::CameraDescription camera{
    .zoom = 4.5,
    .anchor_x = 255,
    .anchor_y = 438,
    .house_origin_x = 577,
    .house_origin_y = 614,
    .own_cover_name = "spr_garage_bg_cover",
    .sign_scale = 1,
    .sign_offset = 31.5,
    .cover_step = 0.5,
};

}  // namespace

obj_hamster_garage_camera::obj_hamster_garage_camera() : obj_hamster_camera(garage::house_row, camera) {}

}  // namespace game
