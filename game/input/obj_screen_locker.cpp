#include "game/input/obj_screen_locker.h"

#include <algorithm>

#include "game/input/modal_frame.h"
#include "game/shell/bounding_box.h"
#include "game/shell/builtin_sprites.h"

namespace game {
namespace {

constexpr double in_front = 10;  // depth units before the front-most instance
constexpr double shade = 0.6;

}  // namespace

void cover_visible_area(Object& inst) {
    const Globals& g = inst.g();
    inst.x = g.view_x;
    inst.y = g.view_y;
    // A mask of one unit, measured from its top left, scaled to the visible area.
    inst.sprite_index = builtin_sprite(inst.game(), "spr_mask_scr");
    if (inst.sprite_index != eng::no_sprite) inst.runtime().graphics().set_sprite_origin(inst.sprite_index, 0, 0);
    inst.image_xscale = g.game_width;
    inst.image_yscale = g.game_height;
}

void obj_screen_locker::on_create() {
    cover_visible_area(*this);
    bool others = false;
    double front = 0;
    runtime().each<eng::Instance>([&](const eng::Instance& i) {
        if (&i == this) return;
        front = others ? std::min(front, i.depth) : i.depth;
        others = true;
    });
    if (others) depth = front - in_front;
}

void obj_screen_locker::on_pressed() {
    if (eng::Instance* target = runtime().find(obj)) target->event_user(ev);
}

void obj_screen_locker::on_draw() {
    // One dark layer however many panels stand (the parental gate in front of
    // a dialog): only the front-most locker shades, over the panels behind it too.
    if (depth > front_locker_depth(runtime())) return;
    if (const auto box = bounding_box(*this))
        runtime().graphics().fill_rect(box->left, box->top, box->right, box->bottom, 0, shade);
}

}  // namespace game
