/*
 * Hands the event to the analytics service, or drops it silently without one.
 */
#include "game/services/send_event.h"

#include "game/shell/game.h"

namespace game {

void send_event(Game& game, const std::string& name, const std::vector<eng::Value>& values) {
    if (game.services.analytics) game.services.analytics->send(name, values);
}

}  // namespace game
