#include "game/input/parental_gate_request.h"

#include "game/shell/game.h"
#include "game/shell/script_utils.h"

namespace game {

void ask_parental_gate(Game& game, eng::InstanceId requester) {
    if (!game.parental_gate) {
        dlog("no parental gate: a grown-up's thing stays closed");
        return;
    }
    game.parental_gate(game, requester, parental_gate_passed);
}

}  // namespace game
