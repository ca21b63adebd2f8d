#pragma once
// A picture of the game's state as JSON, for scripts and tests: the room, the
// step, the cross-room globals, the persisted maps and every instance.
#include <nlohmann/json.hpp>

#include "engine/core/value.h"

namespace game {

class Game;

nlohmann::json to_json(const eng::ValueMap& map);
nlohmann::json dump_state(const Game& game);

}  // namespace game
