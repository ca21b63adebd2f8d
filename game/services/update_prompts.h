#pragma once
// The update offers: at most one request every two days, none after the
// offer was closed twice until the installed version is the latest again.
// The state lives in "upd.map".
#include "engine/core/value.h"

namespace game {

class Game;

// The check armed at every entry to the house screen: requests the flexible
// offer when the last close lies more than two days back and the offer was
// closed fewer than twice.
void update_check(Game& game);

// The update service's reports ("id" "Update"); anything else is ignored.
void on_update_report(Game& game, const eng::ValueMap& event);

}  // namespace game
