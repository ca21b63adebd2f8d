#include "game/rooms/kitchen/prompt_controller_kitchen.h"

#include "game/rooms/kitchen/kitchen_layout.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_drag_item.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_environment.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_prompt.h"

namespace game {

prompt_controller_kitchen::prompt_controller_kitchen(KitchenRoomPtr room) : room_(std::move(room)) {
    start_prompt_counter = prompt_counter = 5 * eng::Runtime::game_speed;
    counts_below_zero = true;
    hidden_order = HiddenOrder::from_the_last;
}

void prompt_controller_kitchen::around(const obj_hamster_kitchen_environment& env) {
    for (const kitchen::FurnitureSlot& s : kitchen::furniture_slots)
        add_spot(s.hint, env.x + kitchen::centre_x(s), env.y + kitchen::centre_y(s));
}

bool prompt_controller_kitchen::paused() const {
    const auto* env = room_->environment.get();
    return (env && env->is_block_touch) || room_->foods.any() || hand_.get();
}

obj_gym_prompt& prompt_controller_kitchen::make_hand(double x, double y) {
    auto& hand = runtime().create<obj_hamster_kitchen_prompt>(x, y, hand_depth);
    hand_.set(hand);
    return hand;
}

}  // namespace game
