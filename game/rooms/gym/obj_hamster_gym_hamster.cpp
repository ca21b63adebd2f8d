#include "game/rooms/gym/obj_hamster_gym_hamster.h"

#include <string>

#include "game/audio/obj_music_new.h"
#include "game/rooms/gym/gym_layout.h"
#include "game/rooms/gym/obj_hamster_gym_camera.h"
#include "game/rooms/gym/obj_hamster_gym_environment.h"
#include "game/rooms/gym/prompt_controller_gym.h"
#include "game/shell/dump_fields.h"
#include "game/shell/load_sprite.h"

namespace game {

namespace {

std::string idle(int n) { return "idle_" + std::to_string(n); }
std::string idle_sound(int n) { return gym::idle_sound_prefix + std::to_string(n); }

}  // namespace

void obj_hamster_gym_hamster::on_create() {
    runtime().random().randomize(eng::Clock::ticks_us());
    sprite_index = loadSprite(game(), std::string(gym::sprite_folder) + gym::hamster_file, gym::hamster_cache_name);
    skeleton_animation_set(idle(0), 0, false);
    sound_manager(game()).play_file_snd(idle_sound(0));
}

void obj_hamster_gym_hamster::exercise_with(int item) {
    const std::string n = std::to_string(item);
    skeleton_animation_set("action_" + n, 0, false);
    sound_manager(game()).play_file_snd(gym::action_sound_prefix + n);
    idx_item_sound = item;
}

void obj_hamster_gym_hamster::on_animation_end() {
    const std::string name = skeleton_animation_get();
    obj_music_new& sounds = sound_manager(game());
    for (int n = 0; n < gym::idle_count; ++n) {
        if (name != idle(n)) continue;
        const int next = (n + 1) % gym::idle_count;
        sounds._stop({idle_sound(n)});
        skeleton_animation_set(idle(next), 0, false);
        sounds.play_file_snd(idle_sound(next));
        return;
    }
    if (idx_item_sound != -1 && name == "action_" + std::to_string(idx_item_sound)) {
        exercise_finished();
    } else if (name == "wrong") {
        if (auto* env = room_->environment.get()) env->block_touch(false);
        // The next idle sound comes with "idle_1".
        skeleton_animation_set(idle(0), 0, false);
    }
}

void obj_hamster_gym_hamster::exercise_finished() {
    obj_music_new& sounds = sound_manager(game());
    sounds._stop_voice();
    const bool zooming = g().is_zooming;
    if (exercises.count(zooming)) sounds.play_file_snd(gym::inspiration_line, {.voice = true});
    skeleton_animation_set(idle(0), 0, false);
    sounds.play_file_snd(idle_sound(0));
    if (auto* hints = room_->hints.get()) hints->reset_countdown();
    // The equipment that lay about from the start comes back.
    if (auto* env = room_->environment.get(); env && idx_item_sound < gym::starting_items)
        env->create_item(idx_item_sound, true, true, true);
    auto* camera = room_->camera.get();
    if (!zooming && camera) camera->hamster_gym_move_camera(g().view_x, g().view_y);
}

void obj_hamster_gym_hamster::dump_fields(DumpFields& f) const {
    Object::dump_fields(f);
    f.add("item_counter", exercises.item_counter);
    f.add("inter_flag", exercises.inter_flag);
    f.add("idx_item_sound", idx_item_sound);
}

}  // namespace game
