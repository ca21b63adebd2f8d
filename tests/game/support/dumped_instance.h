#pragma once
// An instance of the game as a script's dump shows it, found by its object type.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "game/shell/dump.h"

namespace testing_support {

inline nlohmann::json dumped_instance(game::Game& game, const std::string& object) {
    const nlohmann::json dump = game::dump_state(game);
    for (const nlohmann::json& inst : dump["instances"])
        if (inst["object"] == object) return inst;
    ADD_FAILURE() << "no " << object;
    return nlohmann::json::object();
}

}  // namespace testing_support
