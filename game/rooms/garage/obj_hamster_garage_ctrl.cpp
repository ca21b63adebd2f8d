#include "game/rooms/garage/obj_hamster_garage_ctrl.h"

#include "game/audio/obj_music_new.h"
#include "game/rooms/garage/garage_layout.h"
#include "game/rooms/garage/garage_room.h"
#include "game/rooms/garage/obj_hamster_garage_camera.h"
#include "game/rooms/garage/obj_hamster_garage_environment.h"
#include "game/rooms/garage/obj_hamster_garage_hamster.h"
#include "game/rooms/garage/prompt_controller_garage.h"

namespace game {

namespace {

constexpr double camera_depth = -9999999;

}  // namespace

obj_hamster_garage_ctrl::obj_hamster_garage_ctrl() : obj_hamster_pieces_ctrl(garage::house_row, garage::pieces, 0) {}

void obj_hamster_garage_ctrl::on_create() {
    obj_hamster_pieces_ctrl::on_create();
    const eng::RoomDef& room = runtime().room_def(runtime().room());
    const double cx = room.width / 2, cy = room.height / 2;
    const auto context = std::make_shared<GarageRoom>();
    for (int i = 0; i < environment_count; ++i) {
        const auto [item, depth] = environment_entry(i);
        auto& piece = runtime().create<obj_hamster_garage_environment>(
            cx, cy + garage::pieces[static_cast<std::size_t>(i)].dy, depth, context);
        piece.setup(sprite_folder, i, item);
        context->pieces.add(piece);
    }
    auto& hamster = runtime().create<obj_hamster_garage_hamster>(cx, cy, garage::hamster_depth, context);
    context->hamster.set(hamster);
    hamster_obj = hamster.id();
    frame_room<obj_hamster_garage_camera>(camera_depth, hamster_obj);
    auto& hints = runtime().create<prompt_controller_garage>(-1, -1, hint_controller_depth);
    hints.anim_obj = hamster_obj;
    context->hints.set(hints);
    sound_manager(game()).play_file_snd(garage::welcome_line, {.voice = true});
    play_loop(garage::background_loop, garage::background_loop_gain);
}

}  // namespace game
