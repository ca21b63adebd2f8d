#include "game/rooms/attic/obj_hamster_attic_ctrl.h"

#include "game/audio/obj_music_new.h"
#include "game/rooms/attic/attic_room.h"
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

// Null for a piece that cannot be lifted, and for every piece until on_create has filled box_map.
const obj_hamster_attic_ctrl::LiftRect* obj_hamster_attic_ctrl::lift_rect(int n) const {
    const auto found = box_map.find(std::to_string(n));
    return found == box_map.end() ? nullptr : &found->second;
}

void obj_hamster_attic_ctrl::on_create() {
    obj_hamster_pieces_ctrl::on_create();
    const eng::RoomDef& room = runtime().room_def(runtime().room());
    const double cx = room.width / 2, cy = room.height / 2;
    const auto context = std::make_shared<AtticRoom>();
    context->controller.set(*this);
    for (int n = 1; n <= environment_count; ++n) {
        const auto [item, depth] = environment_entry(n);
        auto& piece = runtime().create<obj_hamster_attic_environment>(cx, cy, depth, context);
        piece.setup(sprite_folder, n, item);
        context->pieces.add(piece);
    }
    auto& hamster = runtime().create<obj_hamster_attic_hamster>(cx, cy, attic::hamster_depth, context);
    context->hamster.set(hamster);
    hamster_obj = hamster.id();
    frame_room<obj_hamster_attic_camera>(camera_depth, hamster_obj);
    auto& hints = runtime().create<prompt_controller>(-1, -1, hint_controller_depth, context);
    hints.anim_obj = hamster_obj;
    context->hints.set(hints);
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
