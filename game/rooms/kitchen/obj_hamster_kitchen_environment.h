#pragma once
// The kitchen's furniture: one skeleton of the whole kitchen in which every
// piece runs on its own track (i + "_close_idle", "_open", "_open_idle",
// "_close"). A tap opens the piece under it and closes every other open one;
// the track watcher turns finished openings and closings into rest and brings
// out the food a piece holds. It also holds the room's touch block, and tells
// the kitchen's hints of a touch and of a piece opened for the first time.
//
// It listens to every touch globally and has no touch area of its own, so a
// food item lying behind it still wins its own press.
#include <array>
#include <initializer_list>

#include "game/house/obj_hamster_room_environment.h"
#include "game/input/numbered_points.h"
#include "game/rooms/common/furniture_track.h"
#include "game/rooms/kitchen/kitchen_layout.h"
#include "game/rooms/kitchen/kitchen_room.h"

namespace game {

class obj_hamster_kitchen_environment : public obj_hamster_room_environment, public NumberedPoints {
    ENG_OBJECT(obj_hamster_kitchen_environment, obj_hamster_room_environment)
public:
    static constexpr int count_track = kitchen::slot_count;
    static constexpr int max_count_click_hiden_obst = kitchen::taps_per_hidden_piece;

    int count_click_window = 0;     // taps on the closed window, 1 to 3
    int count_click_flowerpot = 0;  // taps on the resting flowerpot, 1 to 3

    explicit obj_hamster_kitchen_environment(KitchenRoomPtr room) : room_(std::move(room)) {}

    // The first slot whose rectangle holds the point (relative to the
    // environment, edges included), or -1. The boxes in the cupboard count
    // only while the cupboard is open.
    int get_item_environment(double px, double py);
    // Starts closing every open or opening piece not kept.
    void close_all_open_door(std::initializer_list<int> keep);
    // The food item of a food index, behind the furniture at full size or in
    // front of it growing from nothing.
    void create_drag_item(int food, bool need_already_create);

    void on_create() override;
    void on_global_pressed() override;
    // A piece finished opening or closing.
    void on_track_end(int track) override;
    void dump_fields(DumpFields& f) const override;
    // A script's point N: the middle of slot N's rectangle.
    std::optional<RoomPoint> numbered_point(int n) const override;

private:
    FurnitureTrack piece(int slot) { return {*this, slot, true}; }
    void open_piece(int slot);
    void opening_finished(int track);
    // The food's collision rectangle: the box of its opaque pixels widened by
    // 10 room units at full scale on every side.
    void widen_touch_area(int food_sprite, double full_scale);

    KitchenRoomPtr room_;
};

}  // namespace game
