#include "game/rooms/gym/obj_hamster_gym_item.h"

#include <algorithm>
#include <string>

#include "game/audio/obj_music_new.h"
#include "game/rooms/common/item_hints.h"
#include "game/rooms/gym/gym_item_names.h"
#include "game/rooms/gym/gym_layout.h"
#include "game/rooms/gym/obj_hamster_gym_box.h"
#include "game/rooms/gym/obj_hamster_gym_camera.h"
#include "game/rooms/gym/obj_hamster_gym_environment.h"
#include "game/rooms/gym/obj_hamster_gym_hamster.h"
#include "game/rooms/gym/prompt_controller_gym.h"
#include "game/shell/dump_fields.h"
#include "game/shell/script_utils.h"

namespace game {

namespace {

// `value` moved by `step` towards `goal`, ending exactly on it.
double approach(double value, double goal, double step) {
    // The clamp matters because callers compare with ==. Going from 64 to 0 by 7, nine steps reach
    // 1 and the tenth gives exactly 0 instead of -6. The step must be positive.
    return value < goal ? std::min(goal, value + step) : std::max(goal, value - step);
}

void fade(double& alpha, double step) { alpha = std::max(0.0, alpha - step); }

constexpr double show_rise = 64;  // the starting items come down from this far above
// Indexed by the State value in dump_fields, so the order must match the enum.
constexpr const char* state_names[] = {"increase_state", "free", "show_state", "hide_state"};

}  // namespace

void obj_hamster_gym_item::on_step() {
    switch (state) {
        case State::increase_state: grow(); break;
        case State::show_state: show_up(); break;
        case State::hide_state: leave(); break;
        case State::free: break;
    }
}

void obj_hamster_gym_item::grow() {
    // An item made at full scale skips the growing and becomes free on its first step. From scale
    // 0 to 0.5 it would take 20 steps of 0.025.
    if (image_xscale < limit_max_scale - value_epsilon) {
        image_xscale = image_yscale = std::min(limit_max_scale, image_xscale + grow_step);
        return;
    }
    image_xscale = image_yscale = limit_max_scale;
    state = State::free;
}

// Displaces only the current position or the alpha, leaving xstart and ystart as the goal for
// show_up(). Items without a showing-up motion return early and keep the state they had.
void obj_hamster_gym_item::pre_show() {
    switch (idx_item) {
        case 0:
        case 3:
        case 4:
        case 5:
            y = ystart - show_rise;
            image_alpha = 0;
            break;
        case 2: {
            // The scooter rolls in from beyond the right edge of the screen.
            const eng::SpriteSize size = runtime().graphics().sprite_size(sprite_index);
            x = g().view_x + g().game_width + size.width * image_xscale;
            break;
        }
        case 1: image_alpha = 0; break;
        default: return;
    }
    state = State::show_state;
}

// Items 0, 3, 4 and 5 first fade in where they hang and only then come down: 5 steps of 0.2, then
// 10 steps for the 64 units, and one more step to become free. Item 1 only fades in, and item 2
// only rolls.
void obj_hamster_gym_item::show_up() {
    bool done = true;
    if (idx_item == 2) {
        x = approach(x, xstart, 10);
        done = x == xstart;
    } else if (image_alpha < 1 - value_epsilon) {
        image_alpha = std::min(1.0, image_alpha + 0.2);
        done = false;
    } else if (idx_item != 1 && y != ystart) {
        image_alpha = 1;
        y = approach(y, ystart, 7);
        done = false;
    }
    if (done) {
        image_alpha = 1;
        state = State::free;
    }
}

void obj_hamster_gym_item::on_pressed() {
    if (g().is_zooming) return;
    remove_hint_hands(runtime());
    obj_hamster_gym_environment* env = room_->environment.get();
    if (!env || env->is_block_touch || room_->box.get()) return;
    env->block_touch(true);
    if (auto* hints = room_->hints.get()) hints->found(idx_item);
    obj_music_new& sounds = sound_manager(game());
    sounds._stop_voice();
    state = State::hide_state;
    sounds.play_file_snd(item_voice_line(idx_item, g().current_mod), {.voice = true});
    for (const gym::ItemEffect& e : gym::item_effects)
        if (e.item == idx_item) sounds.play_file_snd(e.sound);
}

// Every exit is measured from where the item was made and ends exactly on its goal.
void obj_hamster_gym_item::leave() {
    switch (idx_item) {
        case 1:
        case 5: {  // up a little, then it fades
            const double top = ystart - show_rise;
            if (y > top) {
                y = approach(y, top, 7);
                return;
            }
            fade(image_alpha, 0.2);
            // Compared with an epsilon because repeated subtraction of 0.2 need not land on
            // exactly 0.
            if (image_alpha <= value_epsilon) finish();
            return;
        }
        case 0:
        case 4: {  // up quickly, fading near the top
            const double top = ystart - show_rise;
            y = approach(y, top, 12);
            // The 64 units take six steps, leaving 52, 40, 28, 16, 4 and 0. Only the last four are
            // under 40, so the alpha is about 0.2 when the item goes.
            if (y - top < 40) fade(image_alpha, 0.2);
            if (y == top) finish();
            return;
        }
        case 3: {  // the skateboard rolls left, stops, and drops away
            // Ten steps cover the 120 units to the left, four steps only count the delay, and
            // eight more cover the 75 units down. The fade runs in the last six of those.
            const double left = xstart - 120, bottom = ystart + 75;
            if (x > left) {
                x = approach(x, left, 13);
            } else if (delay < 4) {
                ++delay;
            } else {
                y = approach(y, bottom, 10);
                if (bottom - y < 50) fade(image_alpha, 0.2);
                if (y == bottom) finish();
            }
            return;
        }
        case 2: {  // the scooter rides off to the left
            const double left = xstart - 150;
            x = approach(x, left, 10);
            if (x - left < 50) fade(image_alpha, 0.2);
            if (x == left) finish();
            return;
        }
        default:  // the items from the furniture fade where they are
            fade(image_alpha, 0.1);
            if (image_alpha <= value_epsilon) finish();
    }
}

void obj_hamster_gym_item::finish() {
    destroy();
    eng::Runtime& rt = runtime();
    const eng::RoomDef& room = rt.room_def(rt.room());
    if (auto* camera = room_->camera.get())
        camera->hamster_gym_move_camera(g().view_x + room.width * 0.1, g().view_y + room.height * 0.1);
    if (auto* hamster = room_->hamster.get()) hamster->exercise_with(idx_item);
}

void obj_hamster_gym_item::dump_fields(DumpFields& f) const {
    mtObj::dump_fields(f);
    f.add("idx_item", idx_item);
    f.add("limit_max_scale", limit_max_scale);
    f.add("delay", delay);
    f.add("state", state_names[static_cast<int>(state)]);
}

}  // namespace game
