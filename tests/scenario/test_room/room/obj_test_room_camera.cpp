#include "tests/scenario/test_room/room/obj_test_room_camera.h"

#include "tests/scenario/test_room/room/test_room_layout.h"

namespace game {
namespace {

constexpr house::CameraDescription camera{
    .zoom = 4.5,
    .anchor_x = 8,
    .anchor_y = 438,
    .house_origin_x = 330,
    .house_origin_y = 614,
    .own_cover_name = "spr_test_room_bg_cover",
    .sign_scale = 1,
    .sign_offset = 31.5,
    .cover_step = 0.5,
};

}  // namespace

obj_test_room_camera::obj_test_room_camera() : obj_hamster_camera(test_room::house_row, camera) {}

}  // namespace game
