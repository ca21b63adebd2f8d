/*
 * Limits a dragged object's target to a rectangle worked out from the view, the object's scaled
 * size and the back button, if there is one.
 */
#include "game/rooms/common/keep_on_screen.h"

#include <algorithm>
#include <cmath>

#include "game/input/obj_btnBack.h"

namespace game {
namespace {

// Lower bound first; when the range is empty the lower bound wins.
double clamp_low_first(double v, double lo, double hi) { return std::max(lo, std::min(v, hi)); }

}  // namespace

void move_kept_on_screen(eng::Instance& obj, double target_x, double target_y) {
    eng::Runtime& rt = obj.runtime();
    const Globals& gl = Game::of(rt).g;
    eng::Graphics& gfx = rt.graphics();
    const eng::SpriteSize size = gfx.sprite_size(obj.sprite_index);
    // Half sizes, with abs because a mirrored picture has a negative scale.
    const double w = size.width * std::abs(obj.image_xscale) / 2, h = size.height * std::abs(obj.image_yscale) / 2;
    double lowest = gl.view_y + gl.game_height - h;
    if (const obj_btnBack* back = rt.first<obj_btnBack>()) {
        const eng::SpriteSize b = gfx.sprite_size(back->sprite_index);
        const double bw = b.width * std::abs(back->image_xscale) / 2, bh = b.height * std::abs(back->image_yscale) / 2;
        // This reads the x from before the move, so x must be assigned last. A picture 100 high in
        // a view from 0 to 576 may have y from 50 to 526; over the button's column the lower limit
        // moves up.
        if (obj.x < back->x + bw + w) lowest = back->y - bh - h;
    }
    obj.y = clamp_low_first(target_y, gl.view_y + h, lowest);
    obj.x = clamp_low_first(target_x, gl.view_x + w, gl.view_x + gl.game_width - w);
}

}  // namespace game
