/*
 * Computes how much of the room a window shows and writes it to the view and the globals.
 * fit_screen holds the arithmetic, setup_view applies it, and align_ui shifts instances by the
 * resulting view_x and view_y, so it needs setup_view first.
 */
#include "game/shell/screen_geometry.h"

#include <algorithm>
#include <utility>

namespace game {

bool fit_screen(int w, int h, ScreenFit& out) {
    if (w < h) std::swap(w, h);  // always landscape
    if (w < 1 || h < 1) return false;
    const double r = std::clamp(static_cast<double>(w) / h, ref_width / max_height, max_width / ref_height);
    out = ScreenFit{ref_width, ref_height, 0, 0, static_cast<double>(w), static_cast<double>(h)};
    // At 2000 x 1000, r is 2: game_width becomes 1150 and view_x -63.
    if (r > ref_width / ref_height) {
        out.game_width = r * ref_height;
        out.display_w = h * r;
        out.view_x = (ref_width - out.game_width) / 2;
    } else {
        out.game_height = ref_width / r;
        out.display_h = w / r;
        out.view_y = (ref_height - out.game_height) / 2;
    }
    return true;
}

void setup_view(eng::Runtime& rt, Globals& g) {
    ScreenFit fit{};
    if (!fit_screen(rt.graphics().window_width(), rt.graphics().window_height(), fit)) return;
    rt.view() = eng::View{fit.view_x, fit.view_y, fit.game_width, fit.game_height, fit.display_w, fit.display_h};
    g.game_width = fit.game_width;
    g.game_height = fit.game_height;
    g.view_x = fit.view_x;
    g.view_y = fit.view_y;
    g.display_w = fit.display_w;
    g.display_h = fit.display_h;
}

void align_ui(eng::Instance& inst, Globals& g, int mode) {
    if (mode != 0 || inst.runtime().room_def(inst.runtime().room()).persistent) return;
    // view_x is zero or negative: at -63, x 100 moves to 37 and x 900 to 963. A second call would
    // shift again.
    inst.x += inst.x > ref_width / 2 ? -g.view_x : g.view_x;
    inst.y += inst.y > ref_height / 2 ? -g.view_y : g.view_y;
}

}  // namespace game
