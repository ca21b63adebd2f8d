/*
 * Passes on the device service's answer, replacing two exact codes; a longer form such as "iw-IL"
 * would stay as it is.
 */
#include "game/lang/device_language.h"

#include "game/shell/game.h"

namespace game {

std::string device_language(const Game& game) { return game.services.device->language(); }

std::string device_lang_code(const Game& game) {
    const std::string system = device_language(game);
    if (system == "iw") return "he";
    if (system == "in") return "id";
    return system;
}

}  // namespace game
