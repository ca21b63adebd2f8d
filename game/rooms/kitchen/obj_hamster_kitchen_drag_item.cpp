#include "game/rooms/kitchen/obj_hamster_kitchen_drag_item.h"

#include <algorithm>
#include <cmath>

#include "game/audio/obj_music_new.h"
#include "game/rooms/common/keep_on_screen.h"
#include "game/rooms/kitchen/kitchen_foods.h"
#include "game/rooms/kitchen/kitchen_layout.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_drag_prompt.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_environment.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_hamster.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_mn_camera.h"
#include "game/shell/dump_fields.h"
#include "game/shell/script_utils.h"

namespace game {

namespace {

constexpr double held_depth = -200;
constexpr double drag_prompt_depth = -20000;

}  // namespace

bool obj_hamster_kitchen_drag_item::touch_blocked() const {
    const obj_hamster_kitchen_environment* env = room_->environment.get();
    return env && env->is_block_touch;
}

CurvePoint obj_hamster_kitchen_drag_item::mouth(const eng::Instance& hamster) { return {hamster.x + 50, hamster.y}; }

// The area reaches further right than left, around the mouth at x + 50. For a hamster at (500,
// 300) it spans 450 to 670 across and 180 to 420 down, edges included.
bool obj_hamster_kitchen_drag_item::in_feeding_area(const eng::Instance& hamster, double px, double py) {
    return px >= hamster.x - 50 && px <= hamster.x + 170 && py >= hamster.y - 120 && py <= hamster.y + 120;
}

void obj_hamster_kitchen_drag_item::on_create() {
    image_xscale = image_yscale = 0;
    alarm[hint_alarm] = hint_delay;
    // Only the newest food can be touched.
    room_->foods.each([&](obj_hamster_kitchen_drag_item& other) {
        if (other.id() != id()) other.give_way();
    });
    depth_start = depth;
}

void obj_hamster_kitchen_drag_item::give_way() {
    mt_enable = false;
    alarm[hint_alarm] = -1;
}

void obj_hamster_kitchen_drag_item::another_piece_opens() {
    mt_enable = false;
    const bool moved = x != xstart || y != ystart;
    if (idx_food == kitchen::food_pepper || (moved && !is_go_humster)) destroy();
}

void obj_hamster_kitchen_drag_item::put_away(int food) {
    if (idx_food == food && !is_go_humster) destroy();
}

void obj_hamster_kitchen_drag_item::on_alarm(int n) {
    if (n != hint_alarm) return;
    auto& hint = runtime().create<obj_hamster_kitchen_drag_prompt>(x, y, drag_prompt_depth, room_);
    room_->drag_hints.add(hint);
    // The oven's foods lie low: the hand reaches them from above, upside down.
    if (idx_food == 3 || idx_food == 16) hint.image_yscale *= -1;
    prompt = hint.id();
}

void obj_hamster_kitchen_drag_item::on_pressed() {
    if (touch_blocked() || is_back || is_go_humster) return;
    if (eng::Instance* hint = runtime().find(prompt)) hint->destroy();
    prompt = eng::noone;
    alarm[hint_alarm] = -1;
    depth = held_depth;
    is_press = true;
    image_xscale = image_yscale = limit_max_scale;

    obj_music_new& sounds = sound_manager(game());
    obj_hamster_kitchen_hamster* hamster = room_->hamster.get();
    std::vector<std::string> quiet{kitchen::food_out_line, kitchen::welcome_line};
    if (hamster) quiet.push_back(hamster->inspiration_line());
    sounds._stop(quiet, true);
    sounds.play_file_snd(switch_food(idx_food), {.voice = true});
    if (hamster) hamster->watch_food();
}

void obj_hamster_kitchen_drag_item::on_global_released() {
    if (touch_blocked() || !is_press) return;
    is_press = false;
    obj_hamster_kitchen_hamster* hamster = room_->hamster.get();
    if (hamster) hamster->stop_watching_food();
    if (!hamster || !in_feeding_area(*hamster, x, y)) {
        start_move_by_curve_custom(*this, st, tr, move_curve, back_speed, {xstart, ystart});
        is_back = true;
        if (hamster) hamster->food_flies_back();
        return;
    }
    start_move_by_curve_custom(*this, st, tr, move_curve, feed_speed, mouth(*hamster));
    is_go_humster = true;
    // Nothing takes a touch until the hamster has eaten.
    if (auto* env = room_->environment.get()) env->block_touch(true);
}

void obj_hamster_kitchen_drag_item::on_step() {
    // The finger and the two flights are kept apart by their flags, so only one of them sets the
    // position in a step.
    if (is_press && !is_back) follow_finger();
    if (is_back) {
        // Tested before the move, so the flag drops one step after the curve ends and the final
        // move below still runs. The hint timer starts anew from here.
        if (move_curve.finished()) {
            is_back = false;
            depth = depth_start;
            alarm[hint_alarm] = hint_delay;
        }
        // The last call lands the food exactly where it lay.
        move_by_curve(*this, move_curve, st, tr);
    }
    if (is_go_humster) {
        move_by_curve(*this, move_curve, st, tr);
        // Here the move comes first. feed() destroys this item, so the step must end at once.
        if (move_curve.finished()) {
            feed();
            return;
        }
    }
    // Growth waits while the food is held or flying. At 0.025 a step, a full scale of 0.5 takes 20
    // steps; the epsilon keeps rounding from adding one more, and the other branch then sets the
    // exact value.
    if (growing && !is_press && !is_back && !is_go_humster) {
        if (image_xscale < limit_max_scale - value_epsilon) {
            image_xscale = image_yscale = image_xscale + grow_step;
        } else {
            image_xscale = image_yscale = limit_max_scale;
            growing = false;
        }
    }
}

void obj_hamster_kitchen_drag_item::follow_finger() { move_kept_on_screen(*this, mt_mouse_x, mt_mouse_y); }

void obj_hamster_kitchen_drag_item::feed() {
    if (obj_hamster_kitchen_hamster* hamster = room_->hamster.get()) {
        hamster->eat(idx_food);
        auto* camera = room_->camera.get();
        if (camera && !camera->is_zooming_camera) {
            const eng::View& v = runtime().view();
            camera->hamster_move_camera(hamster->x - 180 * v.width / 1024, hamster->y - 170 * v.height / 575);
        }
    }
    is_go_humster = false;
    destroy();
}

void obj_hamster_kitchen_drag_item::on_draw() {
    eng::Graphics& gfx = runtime().graphics();
    eng::SpriteDraw d{sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, 0xFFFFFF, image_alpha};
    // The glow is drawn first, under the food, with the same position, scale and angle, so it
    // follows the food's growth.
    if (spr_border != eng::no_sprite && !is_press && !is_go_humster) {
        eng::SpriteDraw glow = d;
        glow.sprite = spr_border;
        gfx.draw_sprite(glow);
    }
    gfx.draw_sprite(d);
}

void obj_hamster_kitchen_drag_item::dump_fields(DumpFields& f) const {
    mtObj::dump_fields(f);
    f.add("idx_food", idx_food);
    f.add("limit_max_scale", limit_max_scale);
    f.add("is_press", is_press);
    f.add("is_back", is_back);
    f.add("is_go_humster", is_go_humster);
    f.add("growing", growing);
}

}  // namespace game
