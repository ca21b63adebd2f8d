#include "tests/scenario/test_room/room/obj_test_room_ctrl.h"

#include "tests/scenario/test_room/room/obj_test_room_camera.h"
#include "tests/scenario/test_room/room/test_room_layout.h"

namespace game {

namespace {

constexpr double camera_depth = -9999999;

}  // namespace

obj_test_room_ctrl::obj_test_room_ctrl() : obj_hamster_room_ctrl(test_room::house_row) {}

void obj_test_room_ctrl::on_create() {
    obj_hamster_room_ctrl::on_create();
    load_backdrop(test_room::backdrop_file);
    frame_room<obj_test_room_camera>(camera_depth);
}

}  // namespace game
