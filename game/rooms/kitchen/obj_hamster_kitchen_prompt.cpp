#include "game/rooms/kitchen/obj_hamster_kitchen_prompt.h"

namespace game {

void obj_hamster_kitchen_prompt::on_create() {
    obj_gym_prompt::on_create();
    runtime().random().randomize(eng::Clock::ticks_us());
}

}  // namespace game
