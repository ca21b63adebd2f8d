#include "game/rooms/attic/obj_hamster_attic_environment.h"

#include <algorithm>
#include <cmath>

#include "game/audio/obj_music_new.h"
#include "game/input/obj_mtPool.h"
#include "game/rooms/attic/obj_hamster_attic_box.h"
#include "game/rooms/attic/obj_hamster_attic_ctrl.h"
#include "game/rooms/attic/obj_hamster_attic_drag_item.h"
#include "game/rooms/attic/obj_hamster_attic_hamster.h"
#include "game/rooms/attic/prompt_controller.h"
#include "game/rooms/common/item_hints.h"
#include "game/shell/dump_fields.h"
#include "game/shell/load_sprite.h"

namespace game {

namespace {

// Which side of the line from a to b the point lies on.
double side(const attic::Point& a, const attic::Point& b, double px, double py) {
    // The sign of this cross product tells the side, and zero means on the line. With a at (0, 0)
    // and b at (10, 0), the point (5, 3) gives 30 and (5, -3) gives -30.
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

}  // namespace

bool in_clock_triangle(double px, double py) {
    const auto& [a, b, c] = attic::clock_triangle;
    const double s1 = side(a, b, px, py), s2 = side(b, c, px, py), s3 = side(c, a, px, py);
    // A point inside has the same sign for all three edges, whichever way round the corners are
    // listed. Zero counts as neither sign, which is what lets the edges in.
    const bool any_negative = s1 < 0 || s2 < 0 || s3<0, any_positive = s1> 0 || s2 > 0 || s3 > 0;
    return !(any_negative && any_positive);
}

void obj_hamster_attic_environment::setup(const std::string& sprite_folder, int n, int item) {
    index = n;
    anim_idx = item;
    folder_ = sprite_folder;
    const std::string number = std::to_string(n);
    sprite_index = loadSprite(game(), sprite_folder + attic::piece_file_prefix + number + ".json",
                              attic::piece_cache_prefix + number);
    skeleton_animation_set(row().first_animation);
}

std::string obj_hamster_attic_environment::piece_sound(bool opening) const {
    const attic::Piece& p = row();
    if (!p.open_close) return p.sound;
    return std::string(p.sound) + (opening ? attic::open_sound : attic::close_sound);
}

obj_hamster_attic_hamster* obj_hamster_attic_environment::hamster() const { return room_->hamster.get(); }

void obj_hamster_attic_environment::reset_hints() {
    remove_hint_hands(runtime());
    if (auto* prompt = room_->hints.get()) prompt->reset_countdown();
}

void obj_hamster_attic_environment::show_item_slots(bool shown) {
    eng::skel::Skeleton* pose = skeleton();
    if (!pose) return;
    for (const char* slot : attic::get_item_slot_attic(index))
        pose->set_slot_color(slot, {1, 1, 1, shown ? 1.0f : 0.0f});
}

void obj_hamster_attic_environment::close_others(bool with_sound) {
    room_->pieces.each([&](obj_hamster_attic_environment& other) {
        if (other.id() == id()) return;
        other.forget_taps();
        other.close_request(with_sound);
    });
}

void obj_hamster_attic_environment::make_way_for(int item) {
    forget_taps();
    const bool closing = is_furniture() && furniture().open();
    close_request(false);
    if (closing && item == attic::samovar_item && index == attic::front_drawer)
        image_speed = attic::front_drawer_fast_close;
}

void obj_hamster_attic_environment::hamster_done_with(int item) {
    if (item != attic::clock_item || anim_idx != item) return;
    visible = true;
    skeleton_animation_set("show", 0, false);
}

void obj_hamster_attic_environment::set_lifted(bool lifted) {
    visible = !lifted;
    mt_enable = !lifted;
}

void obj_hamster_attic_environment::hand_the_touch_over(eng::InstanceId newcomer) {
    if (auto* pool = runtime().first<obj_mtPool>()) pool->dispatch_again(newcomer, mt_devId_p);
}

void obj_hamster_attic_environment::on_pressed() {
    if (g().is_zooming || click) return;
    reset_hints();
    if (room_->drag_item.get()) return;
    click = true;
    obj_hamster_attic_hamster* h = hamster();
    if (!h || !h->is_idle()) return;
    if (obj_hamster_attic_box* box = room_->box.get()) {
        box->on_global_released();  // a second finger puts the lifted box down
        return;
    }
    FurnitureTrack piece = furniture();
    if (piece.shows(Furniture::close_idle) && lift_box()) return;
    if (piece.shows(Furniture::open_idle) && anim_idx != attic::no_item) take_item_out();
}

bool obj_hamster_attic_environment::lift_box() {
    const auto* ctrl = room_->controller.get();
    const obj_hamster_attic_ctrl::LiftRect* r = ctrl ? ctrl->lift_rect(index) : nullptr;
    if (!r) return false;
    const auto [cx, cy, half_width, half_height] = *r;
    if (std::abs(mt_mouse_x - cx) > half_width || std::abs(mt_mouse_y - cy) > half_height) return false;
    auto& box = runtime().create<obj_hamster_attic_box>(cx, cy, attic::box_depth, room_);
    room_->box.set(box);
    const std::string n = std::to_string(index);
    box.parent = id();
    box.sprite_index = loadSprite(game(), folder_ + attic::box_file_prefix + n + ".png", attic::box_cache_prefix + n);
    set_lifted(true);
    hand_the_touch_over(box.id());
    return true;
}

void obj_hamster_attic_environment::take_item_out() {
    auto& item = runtime().create<obj_hamster_attic_drag_item>(mt_mouse_x, mt_mouse_y, attic::drag_item_depth, room_);
    room_->drag_item.set(item);
    const std::string n = std::to_string(index);
    item.parent = id();
    item.sprite_index =
        loadSprite(game(), folder_ + attic::item_file_prefix + n + ".png", attic::item_cache_prefix + n);
    show_item_slots(false);
    hand_the_touch_over(item.id());
}

void obj_hamster_attic_environment::on_released() {
    if (g().is_zooming || !click) return;
    obj_hamster_attic_hamster* h = hamster();
    if (!h) return;
    // The item in this piece is in the hamster's paws right now.
    if (anim_idx != attic::no_item && h->anim_idx == anim_idx) return;
    reset_hints();
    click = false;
    if (row().kind == attic::Kind::clock) {
        // After "hide" ends the clock still shows that animation, not "idle", so it can't be taken
        // again until it has been put back and "show" has ended.
        if (skeleton_animation_get() == "idle" && h->is_idle() && in_clock_triangle(mt_mouse_x, mt_mouse_y))
            take_clock(*h);
        return;
    }
    if (furniture().shows(Furniture::close_idle)) open_closed_piece(*h);
}

void obj_hamster_attic_environment::take_clock(obj_hamster_attic_hamster& h) {
    skeleton_animation_set("hide", 0, false);
    h.start_action(anim_idx, true);
    close_others(true);
}

void obj_hamster_attic_environment::open_closed_piece(obj_hamster_attic_hamster& h) {
    const int releases = row().releases_to_open;
    if (releases > 1) {
        // With three releases needed, the first two bring the count to 1 and 2 and return; the
        // third passes and the count starts again from 0. Opening another piece in between also
        // clears it.
        if (++click_count < releases) return;  // silently, until the last release
        click_count = 0;
    }
    // Tested before the sound and the animation, so a refused drawer stays silent and still.
    if (index == attic::front_drawer) {
        const std::string playing = h.skeleton_animation_get();
        for (int item : attic::front_drawer_shut_during)
            if (playing == obj_hamster_attic_hamster::action_name(item)) return;
        // The drawer keeps this depth while it closes too; on_animation_end restores the row's
        // depth once it is shut.
        depth = attic::front_drawer_open_depth;
    }
    play_piece_sound(true, false);
    furniture().set(Furniture::open);
    close_others(true);
}

// Ends a press whose finger was lifted elsewhere, without opening the piece. For a release on the
// piece, on_released must run first, since it does nothing once click is false.
void obj_hamster_attic_environment::on_global_released() { click = false; }

void obj_hamster_attic_environment::on_animation_end() {
    if (row().kind == attic::Kind::clock) {
        const std::string playing = skeleton_animation_get();
        if (playing == "show")
            skeleton_animation_set("idle");
        else if (playing == "hide")
            visible = false;  // until the hamster puts it back
        return;
    }
    FurnitureTrack piece = furniture();
    if (piece.shows(Furniture::close)) {
        depth = row().depth;
        image_speed = 1;
        piece.set(Furniture::close_idle);
        show_item_slots(true);
    } else if (piece.shows(Furniture::open)) {
        // Not over another line: then the moment has passed.
        obj_hamster_attic_hamster* h = hamster();
        if (anim_idx != attic::no_item && h && h->is_idle())
            sound_manager(game()).play_file_snd(attic::inspiration_at_opening, {.voice = true});
        piece.set(Furniture::open_idle);
    }
}

void obj_hamster_attic_environment::dump_fields(DumpFields& f) const {
    obj_hamster_room_piece::dump_fields(f);
    f.add("click", click);
}

}  // namespace game
