#pragma once
// The twenty foods' voice lines: the one that names the food, and the
// hamster's verdict on its taste.
#include <string>

#include "engine/core/random.h"

namespace game {

// The voice line that names the food; empty for an index outside 0 to 19.
std::string switch_food(int food);
// The hamster's verdict: one of three tasty lines at random, "g9_nottasty" or
// "g9_spoild"; empty for an index outside 0 to 19.
std::string switch_food_tasty(int food, eng::Random& random);

}  // namespace game
