#include "game/rooms/gym/prompt_controller_gym.h"

#include "game/rooms/gym/gym_layout.h"
#include "game/rooms/gym/obj_hamster_gym_box.h"
#include "game/rooms/gym/obj_hamster_gym_environment.h"

namespace game {

void prompt_controller_gym::around(const obj_hamster_gym_environment& env) {
    for (const gym::ItemPlacement& p : gym::position_gym) add_spot(p.hint, env.x + p.dx, env.y + p.dy);
}

bool prompt_controller_gym::held_back() const {
    const auto* env = room_->environment.get();
    return (env && env->is_block_touch) || room_->box.get();
}

}  // namespace game
