#include "game/input/obj_mtPool.h"

#include <limits>

#include "engine/input/touch_input.h"
#include "game/input/back_key.h"
#include "game/input/modal_frame.h"
#include "game/input/mtObj.h"
#include "game/shell/touch_area.h"

namespace game {
namespace {

constexpr double back_key_depth_limit = 99999;

}  // namespace

void obj_mtPool::on_create() {
    persistent = true;
    // Touches made before the dispatcher existed were meant for nothing that is here now.
    game().input.clear();
}

void obj_mtPool::on_begin_step() {
    eng::Runtime& rt = runtime();
    game().input.begin_frame(rt.view(), {rt.graphics().window_width(), rt.graphics().window_height()});
    dispatch();
}

void obj_mtPool::dispatch_again(eng::InstanceId taker, int device) {
    if (in_second_pass_) return;  // a handler of the second pass asking again would never end
    in_second_pass_ = true;
    taker_ = taker;
    taker_device_ = device;
    dispatch();
    taker_ = eng::noone;
    in_second_pass_ = false;
}

void obj_mtPool::dispatch() {
    const int pass = ++pass_;
    const eng::input::TouchInput& input = game().input;
    for (int k = 0; k < eng::input::device_count; ++k) {
        const eng::input::TouchDevice& d = input.device(k);
        devices[static_cast<std::size_t>(k)] = {d.pressed, d.released, d.x, d.y};
    }
    deliver_back_key();
    if (pass != pass_) return;

    double best_depth = std::numeric_limits<double>::infinity();
    eng::InstanceId candidate = eng::noone;
    int candidate_device = -1;
    const double locker = front_locker_depth(runtime());
    runtime().each<mtObj>([&](mtObj& o) {
        if (pass == pass_ && o.mt_enable) visit(o, pass, locker, best_depth, candidate, candidate_device);
    });
    if (pass != pass_) return;

    const bool taker_pressed = taker_device_ >= 0 && taker_device_ < eng::input::device_count &&
                               devices[static_cast<std::size_t>(taker_device_)].pressed;
    if (taker_ != eng::noone && taker_pressed && runtime().get<mtObj>(taker_)) {
        candidate = taker_;
        candidate_device = taker_device_;
    }
    if (mtObj* o = runtime().get<mtObj>(candidate)) {
        const Device& d = devices[static_cast<std::size_t>(candidate_device)];
        o->mt_devId_p = candidate_device;
        o->mt_mouse_xprev = o->mt_mouse_x;
        o->mt_mouse_yprev = o->mt_mouse_y;
        o->mt_mouse_x = d.x;
        o->mt_mouse_y = d.y;
        o->mt_over = true;
        o->on_pressed();
    }
}

void obj_mtPool::deliver_back_key() {
    eng::input::TouchInput& input = game().input;
    if (!input.back_pressed()) return;
    // Consumed before the handler runs, so a nested pass does not deliver the same key again.
    input.consume_back();
    BackKeyHolder* front = nullptr;
    double front_depth = back_key_depth_limit;
    runtime().each<eng::Instance>([&](eng::Instance& inst) {
        auto* holder = dynamic_cast<BackKeyHolder*>(&inst);
        // Strictly smaller, so of two holders at one depth the first visited keeps the key, and a
        // holder at 99999 or deeper does not get it.
        if (holder && holder->track_back_key && inst.depth < front_depth) {
            front = holder;
            front_depth = inst.depth;
        }
    });
    if (front) front->on_back_key();
}

bool obj_mtPool::interrupted(const mtObj& o, int pass) const { return !o.alive() || pass != pass_; }

void obj_mtPool::visit(mtObj& o, int pass, double locker_depth, double& best_depth, eng::InstanceId& candidate,
                       int& candidate_device) {
    if (o.mt_global) {
        // A dialog's locker catches every touch on the screen: what lies
        // behind it hears of no new touch (a touch it follows still ends).
        const bool behind_locker = o.depth > locker_depth;
        for (int k = 0; k < eng::input::device_count; ++k) {
            const Device& d = devices[static_cast<std::size_t>(k)];
            if (d.pressed && !behind_locker) {
                o.mt_globalDevId = k;
                o.mt_mouse_x = d.x;
                o.mt_mouse_y = d.y;
                o.on_global_pressed();
                if (interrupted(o, pass)) return;
            }
            if (d.released) {
                o.mt_mouse_x = d.x;
                o.mt_mouse_y = d.y;
                o.on_global_released();
                if (interrupted(o, pass)) return;
            }
            if (k == o.mt_globalDevId) {
                o.mt_mouse_x = d.x;
                o.mt_mouse_y = d.y;
            }
        }
    }

    // The area is needed only for a press of this frame or for the touch the instance tracks.
    bool any_press = false;
    for (const Device& d : devices) any_press |= d.pressed;
    if (!any_press && o.mt_devId_p < 0) return;
    const TouchArea area = TouchArea::of(o, o.mask_index);

    for (int k = 0; k < eng::input::device_count; ++k) {
        const Device& d = devices[static_cast<std::size_t>(k)];
        const bool inside = area.contains(d.x, d.y);
        if (o.mt_devId_p == k) {
            o.mt_mouse_xprev = o.mt_mouse_x;
            o.mt_mouse_yprev = o.mt_mouse_y;
            o.mt_mouse_x = d.x;
            o.mt_mouse_y = d.y;
            o.mt_over = inside;
        }
        if (d.pressed && inside && o.depth < best_depth) {
            best_depth = o.depth;
            candidate = o.id();
            candidate_device = k;
        }
        if (d.released && o.mt_devId_p == k) {
            if (inside) {
                o.on_released();
                if (interrupted(o, pass)) return;
            }
            o.on_global_released();
            if (interrupted(o, pass)) return;
            o.mt_over = false;
            o.mt_devId_p = -1;
        }
    }
}

}  // namespace game
