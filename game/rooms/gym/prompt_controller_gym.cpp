#include "game/rooms/gym/prompt_controller_gym.h"

#include "game/rooms/gym/gym_layout.h"
#include "game/rooms/gym/obj_hamster_gym_box.h"
#include "game/rooms/gym/obj_hamster_gym_environment.h"

namespace game {

void prompt_controller_gym::around(const obj_hamster_gym_environment& env) {
    environment_ = env.id();
    for (const gym::ItemPlacement& p : gym::position_gym) add_spot(p.hint, env.x + p.dx, env.y + p.dy);
}

bool prompt_controller_gym::held_back() const {
    const auto* env = runtime().get<obj_hamster_gym_environment>(environment_);
    return (env && env->is_block_touch) || runtime().count<obj_hamster_gym_box>() > 0;
}

}  // namespace game
