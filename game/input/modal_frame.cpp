#include "game/input/modal_frame.h"

#include <algorithm>
#include <limits>

#include "engine/core/runtime.h"
#include "game/input/obj_btn_close.h"
#include "game/input/obj_screen_locker.h"
#include "game/shell/bounding_box.h"

namespace game {
namespace {

constexpr double close_inset = 15;  // the close button's distance from the panel's corner

}  // namespace

ModalParts open_modal_frame(eng::Instance& panel, double scale, double depth, int close_event) {
    eng::Runtime& rt = panel.runtime();
    const eng::RoomDef& room = rt.room_def(rt.room());
    panel.x = room.width / 2;
    panel.y = room.height / 2;
    panel.image_xscale = panel.image_yscale = scale;
    panel.depth = depth;

    ModalParts parts;
    auto& locker = rt.create<obj_screen_locker>(panel.x, panel.y);
    locker.obj = panel.id();
    locker.ev = close_event;
    // A smaller depth is further in front: for a panel at 10 the locker gets 11 and the close
    // button 9.
    locker.depth = depth + 1;
    parts.locker = locker.id();

    // The box is read only after the panel has its place and scale, since the button's corner
    // comes from it; without a box the button goes to the panel's centre.
    const auto box = bounding_box(panel);
    auto& close = rt.create<obj_btn_close>(box ? box->right - close_inset : panel.x,
                                           box ? box->top + close_inset : panel.y, depth - 1);
    close.obj = panel.id();
    close.ev = close_event;
    parts.close = close.id();
    return parts;
}

bool modal_open(const eng::Runtime& rt) { return rt.count<obj_screen_locker>() > 0; }

double front_locker_depth(const eng::Runtime& rt) {
    double front = std::numeric_limits<double>::infinity();
    rt.each<obj_screen_locker>([&](const obj_screen_locker& l) { front = std::min(front, l.depth); });
    return front;
}

}  // namespace game
