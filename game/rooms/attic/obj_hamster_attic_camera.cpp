#include "game/rooms/attic/obj_hamster_attic_camera.h"

#include "game/rooms/attic/attic_layout.h"

namespace game {
namespace {

constexpr house::CameraDescription camera{
    .zoom = 3.6,
    .anchor_x = 394,
    .anchor_y = 123.5,
    .house_origin_x = 744,
    .house_origin_y = 316,
    .own_cover_name = "spr_attic_bg_cover",
    .sign_scale = 0.9,
    .sign_offset = 25.2,
    .cover_step = 0.4,
    .leaving = house::Leaving::silenced,
};

}  // namespace

obj_hamster_attic_camera::obj_hamster_attic_camera() : obj_hamster_camera(attic::house_row, camera) {}

}  // namespace game
