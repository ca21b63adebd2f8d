/*
 * Runs the dip as a position from 0 to 1, which the step turns into a scale and, at the end, into
 * the button's action.
 */
#include "game/input/obj_btn_base.h"

#include <algorithm>
#include <cmath>

#include "game/shell/screen_geometry.h"

namespace game {
namespace {

constexpr double dip_scale = 0.95;
constexpr double tolerance = 0.00001;

}  // namespace

void obj_btn_base::start_dip() {
    btn_pos = btn_delta_pos;
    btn_start_scale = image_xscale;
    btn_end_scale = btn_start_scale * dip_scale;
}

void obj_btn_base::on_step() {
    if (btn_pos == 0) return;
    btn_pos = std::min(btn_pos + btn_delta_pos, 1.0);
    // p falls from 1 to 0 at half way and rises again: btn_pos 0.3 gives 0.4, so a button of scale
    // 1 is drawn at 0.97.
    const double p = std::abs(2 * btn_pos - 1);
    image_xscale = image_yscale = btn_end_scale + (btn_start_scale - btn_end_scale) * p;
    if (std::abs(btn_pos - 1) < tolerance) {
        // Reset before the callbacks, so a dip started by one of them is kept.
        btn_pos = 0;
        on_dip_end();
        event_user(button_action);
    }
}

void obj_btn_base::on_room_start() {
    if (btn_auto_align) align_ui(*this, g(), btn_align_type);
}

}  // namespace game
