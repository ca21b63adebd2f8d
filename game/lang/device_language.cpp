#include "game/lang/device_language.h"

#include "game/shell/game.h"

namespace game {

std::string device_language(const Game& game) { return game.services.device->language(); }

std::string device_lang_code(const Game& game) { return game_code_of(device_language(game)); }

std::string game_code_of(std::string_view system) {
    if (system == "iw") return "he";
    if (system == "in") return "id";
    return std::string(system);
}

}  // namespace game
