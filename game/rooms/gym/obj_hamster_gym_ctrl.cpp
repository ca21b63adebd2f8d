#include "game/rooms/gym/obj_hamster_gym_ctrl.h"

#include <algorithm>
#include <cstring>

#include "engine/gfx/png.h"
#include "engine/gfx/renderer.h"
#include "engine/input/touch_input.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/file_area.h"
#include "game/audio/obj_music_new.h"
#include "game/rooms/gym/gym_layout.h"
#include "game/rooms/gym/obj_hamster_gym_camera.h"
#include "game/rooms/gym/obj_hamster_gym_environment.h"
#include "game/rooms/gym/obj_hamster_gym_hamster.h"
#include "game/rooms/gym/obj_hamster_punching_bag.h"
#include "game/rooms/gym/prompt_controller_gym.h"
#include "game/shell/script_utils.h"

namespace game {

void obj_hamster_gym_ctrl::on_create() {
    obj_hamster_room_ctrl::on_create();
    load_backdrop(gym::backdrop_file);
    eng::Runtime& rt = runtime();
    const eng::RoomDef& room = rt.room_def(rt.room());
    const double ex = room.width / 2 + gym::environment_dx, ey = room.height / 2 + gym::environment_dy;
    const auto context = std::make_shared<GymRoom>();
    auto& env = rt.create<obj_hamster_gym_environment>(ex, ey, gym::environment_depth, context);
    context->environment.set(env);
    auto& hints = rt.create<prompt_controller_gym>(-1, -1, hint_controller_depth, context);
    hints.around(env);
    context->hints.set(hints);
    context->punching_bag.set(rt.create<obj_hamster_punching_bag>(ex, ey, gym::punching_bag_depth, context));
    auto& hamster = rt.create<obj_hamster_gym_hamster>(room.width / 2 + gym::hamster_dx,
                                                       room.height / 2 + gym::hamster_dy, gym::hamster_depth, context);
    context->hamster.set(hamster);
    context->camera.set(frame_room<obj_hamster_gym_camera>(gym::camera_depth, hamster.id(), env.id()));
    sound_manager(game()).play_file_snd(gym::welcome_line, {.voice = true});
    play_loop(gym::background_loop, gym::background_loop_gain);
}

void obj_hamster_gym_ctrl::on_step() {
    if (game().services.os == eng::platform::Os::desktop && game().renderer && game().input.key_held("alt"))
        save_screenshot();
}

void obj_hamster_gym_ctrl::save_screenshot() {
    const eng::Image screen = game().renderer->read_surface_pixels();
    eng::Image shot;
    // The picture is cropped to the game's size, or to the screen's where that is smaller.
    shot.width = std::min(screen.width, static_cast<int>(g().game_width));
    shot.height = std::min(screen.height, static_cast<int>(g().game_height));
    if (shot.empty()) return;
    // Four bytes for each RGBA pixel.
    const std::size_t row = static_cast<std::size_t>(shot.width) * 4;
    shot.rgba.resize(row * static_cast<std::size_t>(shot.height));
    // Copied row by row because the screen may be wider than the crop: the source advances by the
    // full screen width, the target by the cropped one.
    for (int y = 0; y < shot.height; ++y)
        std::memcpy(shot.rgba.data() + row * static_cast<std::size_t>(y),
                    screen.rgba.data() + static_cast<std::size_t>(screen.width) * 4 * static_cast<std::size_t>(y), row);
    const std::optional<std::string> png = eng::gfx::encode_png(shot);
    const bool saved = png && eng::storage::write_file_atomic(game().files.writable(screenshot_file), *png);
    if (!saved && !screenshot_failed_) dlog(std::string("gym: cannot save the screen as ") + screenshot_file);
    // Follows the latest result, so a run of failures is logged once and a success lets the next
    // failure be logged again.
    screenshot_failed_ = !saved;
}

}  // namespace game
