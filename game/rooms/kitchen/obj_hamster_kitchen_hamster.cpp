#include "game/rooms/kitchen/obj_hamster_kitchen_hamster.h"
#include "game/shell/dump_fields.h"

#include <algorithm>

#include "game/audio/obj_music_new.h"
#include "game/rooms/kitchen/kitchen_foods.h"
#include "game/rooms/kitchen/kitchen_layout.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_drag_item.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_environment.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_mn_camera.h"
#include "game/shell/load_sprite.h"

namespace game {

namespace {

constexpr std::array<const char*, 2> eye_bones{"hamster36", "hamster39"};
// Where the eyes look while no food is held.
constexpr double rest_target_x = 512, rest_target_y = 288;

std::string idle(int n) { return kitchen::idle_animation_prefix + std::to_string(n); }
std::string meal(int food) { return kitchen::meal_animation_prefix + std::to_string(food); }
std::string sound_of(const std::string& animation) { return kitchen::hamster_sound_prefix + animation; }

}  // namespace

void obj_hamster_kitchen_hamster::on_create() {
    runtime().random().randomize(eng::Clock::ticks_us());
    sprite_index =
        loadSprite(game(), std::string(kitchen::sprite_folder) + kitchen::hamster_file, kitchen::hamster_cache_name);
    skeleton_animation_set(idle(0), 0, true);
    image_xscale = image_yscale = kitchen::hamster_scale;
}

void obj_hamster_kitchen_hamster::piece_opened() {
    if (skeleton_animation_get().find(kitchen::idle_animation_prefix) != std::string::npos)
        skeleton_animation_set(idle(1), 0, false);
}

void obj_hamster_kitchen_hamster::watch_food() {
    if (skeleton_animation_get() == idle(2)) return;
    skeleton_animation_set(idle(2), 0, false);
    is_follow_food = true;
}

void obj_hamster_kitchen_hamster::food_flies_back() {
    if (skeleton_animation_get() != idle(2) && is_idle()) skeleton_animation_set(idle(0), 0, true);
}

void obj_hamster_kitchen_hamster::eat(int food) {
    const std::string animation = meal(food);
    skeleton_animation_set(animation, 0, false);
    sound_manager(game()).play_file_snd(sound_of(animation));
    idx_food_sound = food;
    is_need_delay = true;
}

void obj_hamster_kitchen_hamster::on_step() {
    if (is_need_delay) taste_verdict();
    if (is_follow_food) follow_food();
}

void obj_hamster_kitchen_hamster::taste_verdict() {
    if (delay_sound_taste >= 0) {
        --delay_sound_taste;
        return;
    }
    // After the food's name, if the hamster is still saying it.
    if (idx_food_sound != -1)
        sound_manager(game()).play_voice_after(switch_food_tasty(idx_food_sound, runtime().random()));
    is_need_delay = false;
    delay_sound_taste = verdict_delay;
}

void obj_hamster_kitchen_hamster::follow_food() {
    double tx = rest_target_x, ty = rest_target_y;
    room_->foods.each([&](const obj_hamster_kitchen_drag_item& item) {
        if (!item.is_press) return;
        tx = item.x;
        ty = item.y;
    });
    const eng::RoomDef& room = runtime().room_def(runtime().room());
    const double h = 22 - 18 * std::clamp(tx / room.width, 0.0, 1.0);
    const double v = 28.6 - 25 * std::clamp(ty / room.height, 0.0, 1.0);
    eng::skel::Skeleton* pose = skeleton();
    if (!pose) return;
    for (const char* bone : eye_bones) {
        std::optional<eng::skel::BoneLocal> local = pose->bone_local(bone);
        if (!local) continue;
        // The eye bones lie on their side: the vertical look is their x.
        local->x = static_cast<float>(v);
        local->y = static_cast<float>(h);
        pose->set_bone_local(bone, *local);
    }
}

void obj_hamster_kitchen_hamster::on_animation_end() {
    const std::string name = skeleton_animation_get();
    obj_music_new& sounds = sound_manager(game());
    if (name == idle(0)) {
        sounds.play_file_snd(sound_of(name));
    } else if (name == idle(1)) {
        sounds.play_file_snd(sound_of(name));
        skeleton_animation_set(idle(0), 0, true);
    } else if (name == idle(2)) {
        is_follow_food = true;
        sounds.play_file_snd(sound_of(name));
        skeleton_animation_set(idle(3), 0, true);
    } else if (idx_food_sound != -1 && name == meal(idx_food_sound)) {
        meal_finished();
    }
}

void obj_hamster_kitchen_hamster::meal_finished() {
    obj_music_new& sounds = sound_manager(game());
    is_follow_food = false;
    sounds.play_file_snd(sound_of(idle(0)));
    const bool leaving = g().is_zooming;
    if (meals.count(leaving)) {
        int n = prev_inspiration_idx;
        while (n == prev_inspiration_idx) n = runtime().random().irandom_range(1, kitchen::inspiration_line_count);
        prev_inspiration_idx = n;
        sounds.play_voice_after(inspiration_line());
    }
    skeleton_animation_set(idle(0), 0, true);
    // Once the back button was taken the room stays untouchable and the camera
    // is already on its way out.
    auto* camera = room_->camera.get();
    if (camera && camera->leaving) return;
    if (auto* env = room_->environment.get()) env->block_touch(false);
    if (!leaving && camera) camera->hamster_move_camera(g().view_x, g().view_y);
}

void obj_hamster_kitchen_hamster::dump_fields(DumpFields& f) const {
    Object::dump_fields(f);
    f.add("item_counter", meals.item_counter);
    f.add("inter_flag", meals.inter_flag);
    f.add("delay_sound_taste", delay_sound_taste);
    f.add("is_need_delay", is_need_delay);
    f.add("idx_food_sound", idx_food_sound);
    f.add("is_follow_food", is_follow_food);
    f.add("prev_inspiration_idx", prev_inspiration_idx);
}

}  // namespace game
