#include "game/rooms/gym/obj_hamster_gym_environment.h"

namespace game {

void obj_hamster_gym_environment::on_create() { mt_global = true; }

}  // namespace game
