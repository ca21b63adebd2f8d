#pragma once
// One of the sixteen pieces of equipment. It grows to its full size where it
// is made (or, for the six that lie about from the start, comes back with a
// small showing-up motion after each exercise); a tap makes it leave the
// scene in its own way while its name is spoken, and when it is gone the
// camera closes in and the hamster exercises with it.
#include "game/input/mtObj.h"
#include "game/rooms/gym/gym_room.h"

namespace game {

class obj_hamster_gym_item : public mtObj {
    ENG_OBJECT(obj_hamster_gym_item, mtObj)
public:
    static constexpr double grow_step = 0.025;

    // What it does every step.
    enum class State { increase_state, free, show_state, hide_state };

    int idx_item = -1;
    double limit_max_scale = 0.5;  // its full scale
    int delay = 0;                 // the pause in the skateboard's exit
    State state = State::increase_state;

    explicit obj_hamster_gym_item(GymRoomPtr room) : room_(std::move(room)) {}

    // Being used: on its way out to the hamster.
    bool in_use() const { return state == State::hide_state; }
    // Starts the showing-up motion of a starting item that comes back.
    void pre_show();

    void on_pressed() override;
    void on_step() override;
    void dump_fields(DumpFields& f) const override;

private:
    void grow();
    void show_up();
    void leave();
    // The exit is over: the item goes and the hamster exercises with it.
    void finish();

    GymRoomPtr room_;
};

}  // namespace game
