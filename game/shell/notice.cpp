/*
 * Logs a message, hands it to the device and adds it to the on-screen obj_notice, which is created
 * when none exists and reused otherwise.
 */
#include "game/shell/notice.h"

#include "engine/core/log.h"
#include "game/shell/game.h"
#include "game/shell/obj_notice.h"

namespace game {

void show_message(Game& game, const std::string& text) {
    eng::log::line(text);
    game.services.device->show_notice(text);
    obj_notice* notice = game.rt.first<obj_notice>();
    if (!notice) notice = &game.rt.create<obj_notice>(0, 0);
    notice->add(text);
}

}  // namespace game
