#include "game/input/room_touch.h"

#include "engine/input/touch_input.h"
#include "engine/input/window_mapping.h"
#include "game/input/press_point.h"
#include "game/shell/game.h"

namespace game {
namespace {

// The view and window size are read at the call, so a touch queued before the view moves keeps the
// pixel computed here.
eng::input::Point to_window(Game& game, double x, double y) {
    const eng::Graphics& gfx = game.rt.graphics();
    return eng::input::room_to_window(game.rt.view(), {gfx.window_width(), gfx.window_height()}, {x, y});
}

}  // namespace

void touch_down(Game& game, int device, double x, double y) { game.input.push_down(device, to_window(game, x, y)); }
void touch_move(Game& game, int device, double x, double y) { game.input.push_move(device, to_window(game, x, y)); }
void touch_up(Game& game, int device) { game.input.push_up(device); }
void press_back(Game& game) { game.input.push_back(); }
void press_key(Game& game, const std::string& key) { game.input.push_key(key); }

ScriptInput script_input(Game& game) {
    return {
        [&game](int device, double x, double y) { touch_down(game, device, x, y); },
        [&game](int device, double x, double y) { touch_move(game, device, x, y); },
        [&game](int device) { touch_up(game, device); },
        [&game] { press_back(game); },
        [&game](const std::string& key) { press_key(game, key); },
        [&game](const std::string& object, int index) { return press_point(game.rt, object, index); },
    };
}

}  // namespace game
