#include "game/shell/notice.h"

#include "engine/core/log.h"
#include "game/shell/game.h"
#include "game/shell/obj_notice.h"

namespace game {
namespace {

void show_on_screen(Game& game, const std::string& text) {
    obj_notice* notice = game.rt.first<obj_notice>();
    if (!notice) notice = &game.rt.create<obj_notice>(0, 0);
    notice->add(text);
}

}  // namespace

void show_message(Game& game, const std::string& text) {
    eng::log::line(text);
    game.services.device->show_notice(text);
    show_on_screen(game, text);
}

void show_notice(Game& game, const std::string& text) {
    game.services.device->show_notice(text);
    if (!game.services.device->has_notices()) show_on_screen(game, text);
}

}  // namespace game
