#include "game/rooms/garage/obj_hamster_garage_environment.h"

#include "game/rooms/garage/obj_hamster_garage_hamster.h"
#include "game/rooms/garage/prompt_controller_garage.h"
#include "game/shell/load_sprite.h"

namespace game {

using namespace garage;

void obj_hamster_garage_environment::setup(const std::string& sprite_folder, int n, int item) {
    // Must be set before row() is used below. Piece 3 loads bg_garage_3.json and is cached as
    // "bg_garage4".
    index = n;
    sprite_index = loadSprite(game(), sprite_folder + piece_file_prefix + std::to_string(n) + ".json",
                              piece_cache_prefix + std::to_string(n + 1));
    anim_idx = item;
    if (n == background_piece) mt_enable = false;
    skeleton_animation_set(row().first_animation);
}

bool obj_hamster_garage_environment::is_furniture() const {
    return index >= first_furniture && index <= last_furniture;
}

std::string obj_hamster_garage_environment::piece_sound(bool opening) const {
    const std::string prefix = sound_prefix(row().kind);
    return prefix.empty() ? prefix : prefix + (opening ? open_sound : close_sound);
}

obj_hamster_garage_hamster* obj_hamster_garage_environment::hamster() const { return room_->hamster.get(); }

void obj_hamster_garage_environment::broom_sweeps(bool sweeping) {
    for (const DepthChange& c : broom_depths)
        if (index == c.piece) depth = sweeping ? c.depth : row().depth;
}

void obj_hamster_garage_environment::hamster_done_with(int item) {
    if (anim_idx != item || row().kind != Kind::loose) return;
    visible = true;
    skeleton_animation_set("show", 0, false);
}

void obj_hamster_garage_environment::close_others() {
    room_->pieces.each([&](obj_hamster_garage_environment& p) {
        if (&p != this) p.event_user(close_request_event);
    });
}

void obj_hamster_garage_environment::on_pressed() {
    if (g().is_zooming) return;
    if (auto* prompt = room_->hints.get()) prompt->reset();
    obj_hamster_garage_hamster* h = hamster();
    if (!h) return;
    // A tap here is a tap between the hatch's taps, even on a piece that waits.
    room_->pieces.each([&](obj_hamster_garage_environment& p) {
        if (&p != this) p.forget_taps();
    });
    // The piece whose item the hamster is using right now waits for it.
    if (!h->is_idle() && h->anim_idx == anim_idx) return;

    const std::string now = skeleton_animation_get();
    if (index == puffing_bag) {
        if (now != "idle") return;
        play_piece_sound(true, true);
        skeleton_animation_set("open", 0, false);
    } else if (index >= first_loose && index <= last_loose) {
        if (now != "idle" || !h->is_idle()) return;
        close_others();
        h->start_action(anim_idx);
        skeleton_animation_set("hide", 0, false);
    } else if (is_furniture()) {
        if (furniture().shows(Furniture::close_idle))
            tap_closed_furniture(*h);
        else if (furniture().shows(Furniture::open_idle))
            hand_over_from_open(*h);
    }
}

void obj_hamster_garage_environment::tap_closed_furniture(obj_hamster_garage_hamster& h) {
    if (index == hatch) {
        // Taps 1 to 3 rattle with the closing sound; the fourth makes 4 < 4 false, clears the
        // count and goes on to open the hatch.
        if (++click_count < hatch_taps) {
            play_piece_sound(false, true);
            skeleton_animation_set("rattle", rattle_track, false);
            return;
        }
        click_count = 0;
    }
    if (index == deep_drawer) {
        // Leaves before any sound or change while the hamster is busy, since the open drawer at
        // -40 would be drawn over the hamster at -30.
        if (!h.is_idle()) return;
        depth = deep_drawer_open_depth;
    }
    play_piece_sound(true, true);
    furniture().set(Furniture::open);
    close_others();
}

void obj_hamster_garage_environment::hand_over_from_open(obj_hamster_garage_hamster& h) {
    // An open piece without an item has nothing to give.
    if (!h.is_idle() || anim_idx == no_item) return;
    if (index == box_with_broom) {
        // The hamster sweeps all over the floor: the pieces in front of it go behind while it does.
        room_->pieces.each([](obj_hamster_garage_environment& p) { p.broom_sweeps(true); });
    }
    h.start_action(anim_idx);
    play_piece_sound(false, true);
    furniture().set(Furniture::close);
}

void obj_hamster_garage_environment::on_animation_end() {
    const std::string ended = skeleton_animation_get();
    if (index == puffing_bag) {
        if (ended == "open") skeleton_animation_set("idle");
    } else if (index >= first_loose && index <= last_loose) {
        if (ended == "show") {
            skeleton_animation_set("idle");
        } else if (ended == "hide") {
            skeleton_animation_set("idle");
            // Gone until the hamster is done with it; its place still takes the
            // touch, which waits for the hamster but counts as a tap on the room.
            visible = false;
        }
    } else if (is_furniture()) {
        if (ended == furniture().name(Furniture::open)) {
            furniture().set(index == spring_pail ? Furniture::close_idle : Furniture::open_idle);
        } else if (ended == furniture().name(Furniture::close)) {
            if (index == deep_drawer) depth = row().depth;
            furniture().set(Furniture::close_idle);
        }
    }
}

}  // namespace game
