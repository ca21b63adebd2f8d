#include "game/rooms/gym/obj_hamster_gym_environment.h"

#include <algorithm>
#include <cmath>

#include "game/audio/obj_music_new.h"
#include "game/input/obj_mtPool.h"
#include "game/rooms/common/item_hints.h"
#include "game/rooms/gym/obj_hamster_gym_box.h"
#include "game/rooms/gym/obj_hamster_gym_item.h"
#include "game/rooms/gym/obj_hamster_punching_bag.h"
#include "game/rooms/gym/prompt_controller_gym.h"
#include "game/shell/dump_fields.h"
#include "game/shell/load_sprite.h"
#include "game/shell/script_utils.h"
#include "game/shell/touch_area.h"

namespace game {

namespace {

using gym::rectangle_bbox;
using gym::SlotKind;

// Does not check the range: callers must rule out -1, the result for a point on no piece, first.
const gym::FurnitureSlot& slot_of(int slot) { return rectangle_bbox[static_cast<std::size_t>(slot)]; }
// Slots 9 to 14, so the punching bag and the two inert cups count too.
bool is_tap_slot(int slot) { return slot >= gym::first_tap_slot && slot <= gym::last_tap_slot; }
bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

constexpr double item_depth_behind = -5;
constexpr double item_depth_in_front = -20;
constexpr double item_depth_lowest = -40;  // the crossfit box, in front of every other item
constexpr double lifted_box_depth = -9999;

}  // namespace

void obj_hamster_gym_environment::on_create() {
    mt_global = true;
    sprite_index =
        loadSprite(game(), std::string(gym::sprite_folder) + gym::environment_file, gym::environment_cache_name);
    for (int i = 0; i < count_track; ++i) {
        tap_countdown[static_cast<std::size_t>(i)] = slot_of(i).tap_countdown;
        // The punching bag swings in the front layer: track 9 stays empty.
        if (i == gym::slot_punching_bag) continue;
        if (is_tap_slot(i))
            skeleton_animation_set(std::to_string(i) + "_idle", i, true);
        else
            piece(i).set(Furniture::close_idle);
    }
    for (int item = 0; item < gym::starting_items; ++item) create_item(item, true, true);
}

// Takes a point relative to the environment, so callers subtract its position first. The edges
// count as inside and the lowest matching slot wins: (300, 0) lies in slot 0, the first locker.
int obj_hamster_gym_environment::get_item_environment_gym(double px, double py) {
    for (int i = 0; i < count_track; ++i) {
        const gym::FurnitureSlot& s = slot_of(i);
        if (px >= s.left && px <= s.right && py >= s.top && py <= s.bottom) return i;
    }
    return -1;
}

void obj_hamster_gym_environment::remove_items_of(int slot) {
    const int item = slot_of(slot).item;
    if (item == gym::no_item) return;
    room_->items.each([&](obj_hamster_gym_item& it) {
        if (it.idx_item == item && !it.in_use()) it.destroy();
    });
}

void obj_hamster_gym_environment::close_all_open_door_gym(const std::vector<int>& keep) {
    for (int i = 0; i < count_track; ++i) {
        if (std::find(keep.begin(), keep.end(), i) != keep.end()) continue;
        const gym::FurnitureSlot& s = slot_of(i);
        if (s.kind == SlotKind::ordinary && piece(i).open()) {
            // A piece still opening turns back from where it has got to.
            if (piece(i).shows(Furniture::open))
                piece(i).close_from_current_frame();
            else
                piece(i).set(Furniture::close);
            sound_manager(game()).play_file_snd(std::string(s.snd_base) + gym::close_sound);
        }
        // What lies in front of the piece goes at once; what lies behind a locker door when it has closed.
        if (!s.need_already_create) remove_items_of(i);
    }
}

std::vector<int> obj_hamster_gym_environment::items_at(double px, double py) {
    std::vector<int> items;
    room_->items.each([&](obj_hamster_gym_item& it) {
        if (TouchArea::of(it, it.mask_index).contains(px, py)) items.push_back(it.idx_item);
    });
    return items;
}

void obj_hamster_gym_environment::on_global_pressed() {
    if (g().is_zooming) return;
    if (auto* hints = room_->hints.get()) hints->reset();
    // While a box is about, another touch only drops it.
    if (obj_hamster_gym_box* box = room_->box.get()) {
        box->on_global_released();
        return;
    }
    click_x = mt_mouse_x;
    click_y = mt_mouse_y;
    click = true;
    const int slot = get_item_environment_gym(mt_mouse_x - x, mt_mouse_y - y);
    std::vector<int> keep{slot, gym::slot_punching_bag};
    // A press on an item is the item's: the piece it came out of stays open
    // and it stays; every other piece closes.
    const std::vector<int> pressed_items = items_at(mt_mouse_x, mt_mouse_y);
    for (int item : pressed_items) keep.push_back(gym::slot_of_item(item));
    close_all_open_door_gym(keep);
    if (!pressed_items.empty()) return;
    if (gym::is_box(slot) && piece(slot).shows(Furniture::close_idle) && !is_block_touch) lift_box(slot);
}

void obj_hamster_gym_environment::lift_box(int slot) {
    eng::Runtime& rt = runtime();
    const int item = slot_of(slot).item;
    bool item_about = false;
    room_->items.each([&](const obj_hamster_gym_item& it) { item_about |= it.idx_item == item; });
    if (item != gym::no_item && item_about) return;

    const gym::BoxPlacement& place = gym::box_placement(slot);
    auto& box = rt.create<obj_hamster_gym_box>(x + place.dx, y + place.dy, lifted_box_depth, room_);
    room_->box.set(box);
    const std::string n = std::to_string(slot);
    box.sprite_index = loadSprite(game(), std::string(gym::sprite_folder) + gym::box_file_prefix + n + ".png",
                                  gym::box_cache_prefix + n);
    box.box_idx = slot;
    // The box leaves its place while its lifted copy is about.
    if (eng::skel::Skeleton* pose = skeleton()) {
        for (int i = 0; i < place.skeleton_slots; ++i) {
            const std::string name = "box_" + n + "_" + std::to_string(i);
            box.slots.emplace_back(pose->slot_attachment(name));
            pose->clear_slot_attachment(name);
        }
    }
    // The box takes this very press and follows the finger, even where the
    // finger pressed the rim of the box's place, which its picture leaves bare.
    if (obj_mtPool* pool = rt.first<obj_mtPool>()) pool->dispatch_again(box.id(), mt_globalDevId);
}

void obj_hamster_gym_environment::on_global_released() {
    if (g().is_zooming) return;
    const double px = mt_mouse_x, py = mt_mouse_y;
    if (!items_at(px, py).empty()) return;
    // The finger moved: no tap, and the tap stays armed.
    if (std::abs(click_x - px) > tap_slop || std::abs(click_y - py) > tap_slop) return;
    if (!click) return;
    click = false;
    const int slot = get_item_environment_gym(px - x, py - y);
    if (slot != -1 && slot_of(slot).kind == SlotKind::inert) return;
    tap_countdowns(slot);
    if (slot == gym::slot_punching_bag)
        tap_punching_bag();
    else if (slot != -1 && slot_of(slot).kind == SlotKind::tap)
        tap_wiggling_piece(slot);
    else if (slot != -1 && piece(slot).shows(Furniture::close_idle))
        open_piece(slot);
    if (is_tap_slot(slot))
        close_all_open_door_gym({});
    else
        close_all_open_door_gym({slot});
}

// Counts taps in a row: from 3, three taps on the rope give 2, 1 and 0, and a fourth starts a new
// run at 2. A tap anywhere else, even on empty ground, sets the rope back to 3.
void obj_hamster_gym_environment::tap_countdowns(int tapped) {
    for (int i = gym::first_tap_slot; i <= gym::last_tap_slot; ++i) {
        int& count = tap_countdown[static_cast<std::size_t>(i)];
        if (i != tapped)
            count = gym::taps_in_a_row;
        else
            count = count != 0 ? count - 1 : gym::taps_in_a_row - 1;
    }
}

void obj_hamster_gym_environment::hint_line() {
    obj_music_new& sounds = sound_manager(game());
    if (sounds._is_playing(gym::hint_line) || is_block_touch) return;
    sounds._stop_voice();
    sounds.play_file_snd(gym::hint_line, {.voice = true});
}

void obj_hamster_gym_environment::tap_punching_bag() {
    if (auto* bag = room_->punching_bag.get()) bag->swing();
    if (tap_countdown[gym::slot_punching_bag] == 0) hint_line();
}

// A tap during the wiggle counts without restarting it. The item comes out when the wiggle ends,
// if the count stands at 0 then.
void obj_hamster_gym_environment::tap_wiggling_piece(int slot) {
    const gym::FurnitureSlot& s = slot_of(slot);
    if (contains(skeleton_animation_get(slot), "idle")) {
        skeleton_animation_set(std::to_string(slot) + "_open", slot, false);
        sound_manager(game()).play_file_snd(s.snd_base);
    }
    if (s.item != gym::no_item && tap_countdown[static_cast<std::size_t>(slot)] == 0) hint_line();
}

void obj_hamster_gym_environment::open_piece(int slot) {
    const gym::FurnitureSlot& s = slot_of(slot);
    piece(slot).set(Furniture::open);
    if (s.item != gym::no_item) hint_line();
    sound_manager(game()).play_file_snd(std::string(s.snd_base) + gym::open_sound);
    if (s.need_already_create) create_item(s.item, true);
}

void obj_hamster_gym_environment::on_track_end(int track) {
    if (track >= count_track || track == gym::slot_punching_bag) return;
    const std::string anim = skeleton_animation_get(track);
    const std::string n = std::to_string(track);
    const gym::FurnitureSlot& s = slot_of(track);
    if (anim == n + "_open") {
        if (is_tap_slot(track))
            skeleton_animation_set(n + "_idle", track, true);
        else
            piece(track).set(Furniture::open_idle);
        if (s.item != gym::no_item && !s.need_already_create && tap_countdown[static_cast<std::size_t>(track)] == 0) {
            create_item(s.item, false);
            sound_manager(game()).play_file_snd(gym::emergence_sound);
        }
    } else if (anim == n + "_close") {
        piece(track).set(Furniture::close_idle);
        remove_items_of(track);
    }
}

void obj_hamster_gym_environment::create_item(int item, bool need_already_create, bool front, bool show) {
    if (item < 0 || item >= gym::item_count) {
        dlog("gym: no item to create for " + std::to_string(item));
        return;
    }
    const gym::ItemPlacement& p = gym::position_gym[static_cast<std::size_t>(item)];
    double depth_of = need_already_create && !front ? item_depth_behind : item_depth_in_front;
    if (item == gym::item_in_front) depth_of = item_depth_lowest;
    auto& it = runtime().create<obj_hamster_gym_item>(x + p.dx, y + p.dy, depth_of, room_);
    room_->items.add(it);
    const std::string n = std::to_string(item);
    it.limit_max_scale = p.full_scale;
    it.image_angle = p.angle;
    it.sprite_index = loadSprite(game(), std::string(gym::sprite_folder) + gym::item_file_prefix + n + ".png",
                                 gym::item_cache_prefix + n);
    it.image_xscale = it.image_yscale = need_already_create ? p.full_scale : 0;
    it.idx_item = item;
    // The rounder pieces of equipment take touches on what is seen of them only.
    if (item >= 1 && item <= 5) runtime().graphics().set_precise_mask(it.sprite_index);
    if (show) it.pre_show();
}

std::optional<RoomPoint> obj_hamster_gym_environment::numbered_point(int n) const {
    if (n < 0 || n >= count_track) return std::nullopt;
    const gym::FurnitureSlot& s = slot_of(n);
    return RoomPoint{x + (s.left + s.right) / 2, y + (s.top + s.bottom) / 2};
}

void obj_hamster_gym_environment::dump_fields(DumpFields& f) const {
    obj_hamster_room_environment::dump_fields(f);
    f.add("click", click);
    f.add("click_x", click_x);
    f.add("click_y", click_y);
    f.add_list("tap_countdown", tap_countdown);
}

}  // namespace game
