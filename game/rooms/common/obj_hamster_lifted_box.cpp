/*
 * Moves a lifted box between three states: waiting for a press, following the finger, and flying
 * back. A release or the hamster's refusal ends the following, and put_back, supplied by the room,
 * ends the box's life. Once is_moving_back is set, presses and releases are ignored.
 */
#include "game/rooms/common/obj_hamster_lifted_box.h"

#include <cmath>

#include "game/rooms/common/item_hints.h"
#include "game/rooms/common/keep_on_screen.h"

namespace game {

bool obj_hamster_lifted_box::in_refusal_zone(const eng::Instance& hamster, double px, double py) {
    // For a hamster at (512, 288) the zone spans x 462 to 562 and y 268 to 458, edges included.
    return px >= hamster.x - 50 && px <= hamster.x + 50 && py >= hamster.y - 20 && py <= hamster.y + 170;
}

void obj_hamster_lifted_box::on_create() {
    mt_global = true;
    // The creation point becomes the place to return to, so the box must be created exactly there.
    end_coordinate = {x, y};
    remove_hint_hands(runtime());
}

void obj_hamster_lifted_box::on_pressed() {
    if (is_moving_back || drag) return;
    click_x = mt_mouse_x;
    click_y = mt_mouse_y;
    drag = true;
}

void obj_hamster_lifted_box::on_global_released() {
    if (is_moving_back || !drag) return;
    drag = false;
    // Either axis is enough to count as away; a distance equal to the limit still counts as at its
    // place.
    const bool away =
        std::abs(x - end_coordinate[0]) > put_back_within_ || std::abs(y - end_coordinate[1]) > put_back_within_;
    if (away)
        start_flight(false);
    else
        put_back(false);
}

void obj_hamster_lifted_box::on_step() {
    if (!is_moving_back) {
        const eng::Instance* h = hamster();
        // Tests the position reached in the previous step, since the following comes later.
        if (h && in_refusal_zone(*h, x, y)) {
            drag = false;
            start_flight(true);
        }
    }
    // The finger's travel is added to the box's place: pressed at (300, 200) and now at (340,
    // 190), it aims 40 right and 10 up.
    if (drag && !is_moving_back)
        move_kept_on_screen(*this, end_coordinate[0] + mt_mouse_x - click_x, end_coordinate[1] + mt_mouse_y - click_y);
    if (!is_moving_back) return;
    if (!move_curve.finished())
        move_by_curve(*this, move_curve, st, tr);
    else
        put_back(true);
}

void obj_hamster_lifted_box::start_flight(bool refused) {
    is_moving_back = true;
    start_move_by_curve_custom(*this, st, tr, move_curve, back_speed, end_coordinate);
    flight_started(refused);
}

void obj_hamster_lifted_box::dump_fields(DumpFields& f) const {
    mtObj::dump_fields(f);
    f.add("drag", drag);
    f.add("is_moving_back", is_moving_back);
    f.add("click_x", click_x);
    f.add("click_y", click_y);
}

}  // namespace game
