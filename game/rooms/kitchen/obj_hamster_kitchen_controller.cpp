#include "game/rooms/kitchen/obj_hamster_kitchen_controller.h"

#include "game/audio/obj_music_new.h"
#include "game/rooms/kitchen/kitchen_layout.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_environment.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_hamster.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_mn_camera.h"
#include "game/rooms/kitchen/prompt_controller_kitchen.h"

namespace game {

void obj_hamster_kitchen_controller::on_create() {
    obj_hamster_room_ctrl::on_create();
    load_backdrop(kitchen::backdrop_file);
    eng::Runtime& rt = runtime();
    const eng::RoomDef& room = rt.room_def(rt.room());
    const auto context = std::make_shared<KitchenRoom>();
    auto& env = rt.create<obj_hamster_kitchen_environment>(room.width / 2 + kitchen::environment_dx,
                                                           room.height / 2 + kitchen::environment_dy,
                                                           kitchen::environment_depth, context);
    context->environment.set(env);
    auto& hamster = rt.create<obj_hamster_kitchen_hamster>(
        room.width / 2 + kitchen::hamster_dx, room.height / 2 + kitchen::hamster_dy, kitchen::hamster_depth, context);
    context->hamster.set(hamster);
    auto& hints = rt.create<prompt_controller_kitchen>(-1, -1, hint_controller_depth, context);
    hints.around(env);
    context->hints.set(hints);
    context->camera.set(frame_room<obj_hamster_kitchen_mn_camera>(kitchen::camera_depth, hamster.id(), env.id()));
    play_loop(kitchen::background_loop, kitchen::background_loop_gain);
    sound_manager(game()).play_file_snd(kitchen::welcome_line, {.voice = true});
}

}  // namespace game
