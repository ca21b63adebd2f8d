#pragma once
// The gym's furniture: one skeleton of the whole gym in which every piece runs
// on its own track. Lockers, boxes and bags open on a tap and close when
// anything else is touched; the rope, the hoop and a cup wiggle at every tap
// and bring out what they hide on the third tap in a row, the punching bag
// (drawn in the front layer) likewise when it swings; the other two cups do
// nothing. A press on a closed box lifts it. The environment also makes the
// pieces of equipment, and tells the gym's hints of a touch.
//
// It listens to every touch globally and has no touch area of its own, so an
// item lying behind it still wins its own press.
#include <array>
#include <string>
#include <vector>

#include "game/house/obj_hamster_room_environment.h"
#include "game/input/numbered_points.h"
#include "game/rooms/common/furniture_track.h"
#include "game/rooms/gym/gym_layout.h"
#include "game/rooms/gym/gym_room.h"

namespace game {

class obj_hamster_gym_item;

class obj_hamster_gym_environment : public obj_hamster_room_environment, public NumberedPoints {
    ENG_OBJECT(obj_hamster_gym_environment, obj_hamster_room_environment)
public:
    static constexpr int count_track = gym::slot_count;
    // A release further than this from its press, on either axis, is no tap.
    static constexpr double tap_slop = 30;

    double click_x = -1, click_y = -1;  // the press that armed the tap
    bool click = false;                 // a tap is armed
    // The taps in a row still wanted by the pieces 9 to 14; 0 on every other slot.
    std::array<int, gym::slot_count> tap_countdown{};

    explicit obj_hamster_gym_environment(GymRoomPtr room) : room_(std::move(room)) {}

    // The first slot whose rectangle holds the point (relative to the environment, edges included), or -1.
    static int get_item_environment_gym(double px, double py);
    // Closes every open piece not kept and takes away the items that came out of them.
    void close_all_open_door_gym(const std::vector<int>& keep);
    // Makes an item: behind its piece at full size (`need_already_create`) or
    // in front of it, growing; `front`: in front in any case; `show`: it comes
    // back with its showing-up motion.
    void create_item(int item, bool need_already_create, bool front = false, bool show = false);

    void on_create() override;
    void on_global_pressed() override;
    void on_global_released() override;
    // A piece finished opening or closing.
    void on_track_end(int track) override;
    void dump_fields(DumpFields& f) const override;
    // A script's point N: the middle of slot N's rectangle.
    std::optional<RoomPoint> numbered_point(int n) const override;

private:
    FurnitureTrack piece(int slot) { return {*this, slot, true}; }
    // The items that take touches at the point.
    std::vector<int> items_at(double px, double py);
    void lift_box(int slot);
    void tap_countdowns(int tapped);
    void tap_punching_bag();
    void tap_wiggling_piece(int slot);
    void open_piece(int slot);
    // The line that says something has come out, unless it is playing or touch is held back.
    void hint_line();
    // Destroys the items of a slot that are not on their way to the hamster.
    void remove_items_of(int slot);

    GymRoomPtr room_;
};

}  // namespace game
