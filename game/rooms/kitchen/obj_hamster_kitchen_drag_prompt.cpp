#include "game/rooms/kitchen/obj_hamster_kitchen_drag_prompt.h"

#include "game/house/obj_gym_prompt.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_drag_item.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_hamster.h"
#include "game/shell/load_sprite.h"

namespace game {

void obj_hamster_kitchen_drag_prompt::on_create() {
    sprite_index = loadSprite(game(), obj_gym_prompt::file, obj_gym_prompt::cache_name);
    skeleton_animation_set("action_2_0", 0, false);
    is_move = false;
}

void obj_hamster_kitchen_drag_prompt::on_animation_end() {
    const std::string name = skeleton_animation_get();
    if (name == "action_2_0") {
        skeleton_animation_set("action_2_1", 0, false);
        // As fast as a real food flies to the hamster.
        if (const auto* hamster = room_->hamster.get())
            start_move_by_curve_custom(*this, st, tr, move_curve, obj_hamster_kitchen_drag_item::feed_speed,
                                       obj_hamster_kitchen_drag_item::mouth(*hamster));
        else
            start_move_by_curve_custom(*this, st, tr, move_curve, obj_hamster_kitchen_drag_item::feed_speed, {x, y});
        is_move = true;
    } else if (name == "action_2_2") {
        destroy();
        room_->foods.each([](obj_hamster_kitchen_drag_item& item) { item.hint_again(); });
    }
}

void obj_hamster_kitchen_drag_prompt::on_step() {
    if (!is_move) return;
    // The move below still runs in this step, so the hand takes its last position on the curve
    // before it rests.
    if (move_curve.finished()) {
        is_move = false;
        skeleton_animation_set("action_2_2", 0, false);
    }
    move_by_curve(*this, move_curve, st, tr);
}

}  // namespace game
