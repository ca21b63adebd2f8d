#include "game/dialogs/dialog_piece.h"

#include <algorithm>
#include <cmath>

#include "game/dialogs/obj_dlg_btn.h"

namespace game {
namespace {

constexpr int guide_colour = 255;  // red

}  // namespace

void DialogPiece::grab(const mtObj& o) {
    md = true;
    md_x = o.x - o.mt_mouse_x;
    md_y = o.y - o.mt_mouse_y;
}

void DialogPiece::follow(mtObj& o) const {
    o.x = o.mt_mouse_x + md_x;
    o.y = o.mt_mouse_y + md_y;
}

bool snaps(double a, double b, double by) { return std::abs(a - b) <= by; }

void draw_guide(eng::Graphics& gfx, double x1, double y1, double x2, double y2) {
    // Guides run straight across or down: a rectangle one unit wide.
    gfx.fill_rect(std::min(x1, x2) - 0.5, std::min(y1, y2) - 0.5, std::max(x1, x2) + 0.5, std::max(y1, y2) + 0.5,
                  guide_colour, 1);
}

void toggle_dialog_edit_mode(eng::Runtime& rt) {
    each_dialog_piece(rt, [](mtObj& o, DialogPiece& p) {
        p.dev_mode = !p.dev_mode;
        p.md = false;
        // Texts and pictures take touches only to be dragged.
        if (!dynamic_cast<obj_dlg_btn*>(&o)) o.mt_enable = p.dev_mode;
    });
}

}  // namespace game
