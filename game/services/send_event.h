#pragma once
// The sender of usage events: a name and up to four ordered values, handed to
// the platform's analytics service and forgotten.
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace game {

class Game;

void send_event(Game& game, const std::string& name, const std::vector<eng::Value>& values = {});

}  // namespace game
