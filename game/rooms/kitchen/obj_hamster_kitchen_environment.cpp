#include "game/rooms/kitchen/obj_hamster_kitchen_environment.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/audio/obj_music_new.h"
#include "game/rooms/kitchen/kitchen_foods.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_drag_item.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_drag_prompt.h"
#include "game/rooms/kitchen/obj_hamster_kitchen_hamster.h"
#include "game/rooms/kitchen/prompt_controller_kitchen.h"
#include "game/shell/bounding_box.h"
#include "game/shell/dump_fields.h"
#include "game/shell/load_sprite.h"
#include "game/shell/script_utils.h"

namespace game {

namespace {

using kitchen::furniture_slots;

constexpr double food_depth_behind = -5;
constexpr double food_depth_in_front = -20;
constexpr double touch_margin = 10;  // room units around a food at full scale

}  // namespace

void obj_hamster_kitchen_environment::on_create() {
    mt_global = true;
    sprite_index = loadSprite(game(), std::string(kitchen::sprite_folder) + kitchen::environment_file,
                              kitchen::environment_cache_name);
    for (int i = 0; i < count_track; ++i) piece(i).set(Furniture::close_idle);
}

// Where rectangles overlap, the lowest slot number wins. With the cupboard shut, a point inside
// box 18 or 25 is passed on to the remaining slots, so the tap can still find the cupboard itself.
int obj_hamster_kitchen_environment::get_item_environment(double px, double py) {
    const bool cupboard_open = piece(kitchen::slot_cupboard).open();
    for (int i = 0; i < count_track; ++i) {
        if ((i == 18 || i == 25) && !cupboard_open) continue;
        const kitchen::FurnitureSlot& s = furniture_slots[static_cast<std::size_t>(i)];
        if (px >= s.left && px <= s.right && py >= s.top && py <= s.bottom) return i;
    }
    return -1;
}

void obj_hamster_kitchen_environment::on_global_pressed() {
    if (auto* hints = room_->hints.get()) hints->reset();
    room_->drag_hints.each([](obj_hamster_kitchen_drag_prompt& p) { p.destroy(); });
    if (is_block_touch) return;

    bool on_food = false;
    room_->foods.each([&](obj_hamster_kitchen_drag_item& item) {
        const std::optional<Box> box = bounding_box(item);
        if (box && box->contains(mt_mouse_x, mt_mouse_y)) on_food = true;
    });
    if (on_food) return;

    const int slot = get_item_environment(mt_mouse_x - x, mt_mouse_y - y);
    if (slot == kitchen::slot_window && piece(slot).shows(Furniture::close_idle)) {
        count_click_window = static_cast<int>(round_clamp(count_click_window + 1, 1, max_count_click_hiden_obst));
    } else if (slot == kitchen::slot_flowerpot && piece(slot).shows(Furniture::close_idle)) {
        count_click_flowerpot = static_cast<int>(round_clamp(count_click_flowerpot + 1, 1, max_count_click_hiden_obst));
    }
    if (slot != -1 && piece(slot).closed() &&
        (slot != kitchen::slot_window || count_click_window == max_count_click_hiden_obst))
        open_piece(slot);

    // The cupboard stays open around the box that was tapped in it.
    if (slot == 18 || slot == 25)
        close_all_open_door({slot, kitchen::slot_cupboard});
    else
        close_all_open_door({slot});
}

void obj_hamster_kitchen_environment::open_piece(int slot) {
    const kitchen::FurnitureSlot& s = furniture_slots[static_cast<std::size_t>(slot)];
    if (auto* hints = room_->hints.get()) hints->found(slot);
    piece(slot).set(Furniture::open);
    room_->foods.each([](obj_hamster_kitchen_drag_item& item) { item.another_piece_opens(); });
    if (s.food != kitchen::no_food && s.food != kitchen::food_pepper) is_block_touch = true;
    sound_manager(game()).play_file_snd(std::string(s.snd_base) + kitchen::open_sound);
    if (s.need_already_create) create_drag_item(s.food, true);
}

void obj_hamster_kitchen_environment::close_all_open_door(std::initializer_list<int> keep) {
    for (int i = 0; i < count_track; ++i) {
        if (std::find(keep.begin(), keep.end(), i) != keep.end()) continue;
        if (!piece(i).open()) continue;
        const kitchen::FurnitureSlot& s = furniture_slots[static_cast<std::size_t>(i)];
        piece(i).set(Furniture::close);
        sound_manager(game()).play_file_snd(std::string(s.snd_base) + kitchen::close_sound);
        // Food lying in front goes at once; food behind the piece when it has closed.
        if (s.need_already_create || s.food == kitchen::no_food) continue;
        room_->foods.each([&](obj_hamster_kitchen_drag_item& item) { item.put_away(s.food); });
    }
}

void obj_hamster_kitchen_environment::on_track_end(int track) {
    if (track >= count_track) return;
    FurnitureTrack p = piece(track);
    if (p.shows(Furniture::open)) {
        opening_finished(track);
    } else if (p.shows(Furniture::close)) {
        p.set(Furniture::close_idle);
        const int food = furniture_slots[static_cast<std::size_t>(track)].food;
        if (food == kitchen::no_food) return;
        room_->foods.each([&](obj_hamster_kitchen_drag_item& item) { item.put_away(food); });
    }
}

void obj_hamster_kitchen_environment::opening_finished(int track) {
    const kitchen::FurnitureSlot& s = furniture_slots[static_cast<std::size_t>(track)];
    is_block_touch = false;
    // The flowerpot's opening is its shake: it comes back to rest closed.
    piece(track).set(track == kitchen::slot_flowerpot ? Furniture::close_idle : Furniture::open_idle);
    obj_hamster_kitchen_hamster* hamster = room_->hamster.get();
    if (hamster) hamster->piece_opened();

    const bool pepper_due = count_click_flowerpot == max_count_click_hiden_obst;
    if (s.food != kitchen::no_food) {
        obj_music_new& sounds = sound_manager(game());
        const bool speaking =
            sounds._is_playing(switch_food(s.food)) || (hamster && sounds._is_playing(hamster->inspiration_line()));
        if (!speaking) {
            sounds._stop({kitchen::welcome_line}, true);
            if (track != kitchen::slot_flowerpot || pepper_due)
                sounds.play_file_snd(kitchen::food_out_line, {.voice = true});
        }
    }
    if (!s.need_already_create && s.food != kitchen::no_food && (s.food != kitchen::food_pepper || pepper_due))
        create_drag_item(s.food, false);
}

void obj_hamster_kitchen_environment::create_drag_item(int food, bool need_already_create) {
    if (food < 0 || food >= kitchen::food_count) {
        dlog("kitchen: no food to create for " + std::to_string(food));
        return;
    }
    const kitchen::Food& p = kitchen::foods[static_cast<std::size_t>(food)];
    auto& item = runtime().create<obj_hamster_kitchen_drag_item>(
        x + p.dx, y + p.dy, need_already_create ? food_depth_behind : food_depth_in_front, room_);
    room_->foods.add(item);
    const std::string n = std::to_string(food);
    const std::string folder = kitchen::sprite_folder;
    item.limit_max_scale = p.full_scale;
    item.sprite_index =
        loadSprite(game(), folder + kitchen::food_file_prefix + n + ".png", kitchen::food_cache_prefix + n);
    item.spr_border =
        loadSprite(game(), folder + kitchen::food_glow_file_prefix + n + ".png", kitchen::food_glow_cache_prefix + n);
    item.image_xscale = item.image_yscale = need_already_create ? p.full_scale : 0;
    item.idx_food = food;
    widen_touch_area(item.sprite_index, p.full_scale);
}

void obj_hamster_kitchen_environment::widen_touch_area(int food_sprite, double full_scale) {
    // From the automatic rectangle each time, so that a food made again is not widened twice.
    eng::Graphics& gfx = runtime().graphics();
    // Clearing the override brings back the automatic rectangle, which is the base for the
    // padding.
    gfx.set_collision_box(food_sprite, std::nullopt);
    std::optional<eng::CollisionBox> box = gfx.collision_box(food_sprite);
    if (!box) return;
    // The box is in sprite pixels, before scaling. At a full scale of 0.5 the pad is 20 pixels,
    // which shows as 10 room units.
    const double pad = touch_margin / full_scale;  // 10 room units at full scale
    gfx.set_collision_box(food_sprite,
                          eng::CollisionBox{box->left - pad, box->top - pad, box->right + pad, box->bottom + pad});
}

std::optional<RoomPoint> obj_hamster_kitchen_environment::numbered_point(int n) const {
    if (n < 0 || n >= count_track) return std::nullopt;
    const kitchen::FurnitureSlot& s = furniture_slots[static_cast<std::size_t>(n)];
    return RoomPoint{x + kitchen::centre_x(s), y + kitchen::centre_y(s)};
}

void obj_hamster_kitchen_environment::dump_fields(DumpFields& f) const {
    obj_hamster_room_environment::dump_fields(f);
    f.add("count_click_window", count_click_window);
    f.add("count_click_flowerpot", count_click_flowerpot);
}

}  // namespace game
