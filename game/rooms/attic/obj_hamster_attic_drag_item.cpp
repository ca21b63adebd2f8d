#include "game/rooms/attic/obj_hamster_attic_drag_item.h"

#include "game/rooms/attic/attic_layout.h"
#include "game/rooms/attic/obj_hamster_attic_environment.h"
#include "game/rooms/attic/obj_hamster_attic_hamster.h"
#include "game/rooms/common/keep_on_screen.h"
#include "game/shell/dump_fields.h"

namespace game {

bool obj_hamster_attic_drag_item::in_delivery_zone(const eng::Instance& hamster, double px, double py) {
    return px >= hamster.x + attic::delivery_left && px <= hamster.x + attic::delivery_right &&
           py >= hamster.y + attic::delivery_top && py <= hamster.y + attic::delivery_bottom;
}

void obj_hamster_attic_drag_item::on_create() {
    mt_global = true;
    end_coordinate = {x, y};
}

obj_hamster_attic_environment* obj_hamster_attic_drag_item::piece() const {
    return runtime().get<obj_hamster_attic_environment>(parent);
}

// Once on its way back it is no longer the finger's: a touch then would hold
// it in the air with no release that lets it go.
void obj_hamster_attic_drag_item::on_pressed() {
    if (!is_moving_back) drag = true;
}

void obj_hamster_attic_drag_item::on_global_released() {
    // The first call clears drag, so a repeated one stops here; otherwise the curve would start
    // again in mid-flight.
    if (is_moving_back || !drag) return;
    drag = false;
    // An item that has not moved from its starting point has no path to fly, so it goes back at
    // once.
    if (x != end_coordinate[0] || y != end_coordinate[1]) {
        is_moving_back = true;
        start_move_by_curve_custom(*this, st, tr, move_curve, back_speed, end_coordinate);
    } else {
        back_in_place();
    }
}

void obj_hamster_attic_drag_item::on_step() {
    obj_hamster_attic_hamster* hamster = room_->hamster.get();
    if (!is_moving_back && hamster && in_delivery_zone(*hamster, x, y)) {
        deliver(*hamster);
    } else if (drag) {
        move_kept_on_screen(*this, mt_mouse_x, mt_mouse_y);
    } else if (is_moving_back) {
        if (!move_curve.finished()) {
            move_by_curve(*this, move_curve, st, tr);
        } else {
            if (obj_hamster_attic_environment* p = piece()) p->press_over();
            back_in_place();
        }
    }
}

void obj_hamster_attic_drag_item::deliver(obj_hamster_attic_hamster& hamster) {
    drag = false;
    if (obj_hamster_attic_environment* p = piece()) {
        hamster.start_action(p->anim_idx);
        // It closes silently; its picture of the item shows again once it is shut.
        p->close_request(false);
        p->press_over();
    }
    destroy();
}

void obj_hamster_attic_drag_item::back_in_place() {
    if (obj_hamster_attic_environment* p = piece()) p->show_item_slots(true);
    destroy();
}

void obj_hamster_attic_drag_item::dump_fields(DumpFields& f) const {
    mtObj::dump_fields(f);
    f.add("parent", parent);
    f.add("drag", drag);
    f.add("is_moving_back", is_moving_back);
}

}  // namespace game
