#include "game/rooms/attic/obj_hamster_attic_ctrl.h"

#include "game/audio/obj_music_new.h"
#include "game/rooms/attic/obj_hamster_attic_camera.h"
#include "game/rooms/attic/obj_hamster_attic_environment.h"
#include "game/rooms/attic/obj_hamster_attic_hamster.h"
#include "game/rooms/attic/prompt_controller.h"
#include "game/shell/dump_fields.h"

namespace game {

namespace {

constexpr double camera_depth = -9999999;

}  // namespace

obj_hamster_attic_ctrl::obj_hamster_attic_ctrl() : obj_hamster_pieces_ctrl(attic::house_row, attic::pieces, 1) {}

const obj_hamster_attic_ctrl::LiftRect* obj_hamster_attic_ctrl::lift_rect(int n) const {
    const auto found = box_map.find(std::to_string(n));
    return found == box_map.end() ? nullptr : &found->second;
}

void obj_hamster_attic_ctrl::on_create() {
    obj_hamster_pieces_ctrl::on_create();
    const eng::RoomDef& room = runtime().room_def(runtime().room());
    const double cx = room.width / 2, cy = room.height / 2;
    for (int n = 1; n <= environment_count; ++n) {
        const auto [item, depth] = environment_entry(n);
        runtime().create<obj_hamster_attic_environment>(cx, cy, depth).setup(sprite_folder, n, item);
    }
    hamster_obj = runtime().create<obj_hamster_attic_hamster>(cx, cy, attic::hamster_depth).id();
    frame_room<obj_hamster_attic_camera>(camera_depth, hamster_obj);
    runtime().create<prompt_controller>(-1, -1, hint_controller_depth).anim_obj = hamster_obj;
    play_loop(attic::background_loop);
    for (const attic::LiftRect& r : attic::lift_rects)
        box_map[std::to_string(r.piece)] = {r.cx, r.cy, r.half_width, r.half_height};
    sound_manager(game()).play_file_snd(attic::welcome_line, {.voice = true});
}

void obj_hamster_attic_ctrl::dump_fields(DumpFields& f) const {
    obj_hamster_pieces_ctrl::dump_fields(f);
    f.add_map("box_map", numbers_by_key(box_map));
}

}  // namespace game
