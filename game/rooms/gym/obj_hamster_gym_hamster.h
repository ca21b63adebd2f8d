#pragma once
// The sporty hamster in the middle of the gym: three idle animations in turn,
// each with its own sound; an exercise with every piece of equipment the
// child taps (started by the item); an inspiration line after the second,
// fourth and sixth exercise of a visit; the starting equipment given back
// after each exercise; and a "wrong" shake of the head for a box brought to it.
#include "game/rooms/common/visit_counter.h"
#include "game/rooms/gym/gym_room.h"
#include "game/shell/game.h"

namespace game {

class obj_hamster_gym_hamster : public Object {
    ENG_OBJECT(obj_hamster_gym_hamster, Object)
public:
    VisitCounter exercises;   // item_counter and inter_flag: the exercises of this visit
    int idx_item_sound = -1;  // the item of the current exercise

    explicit obj_hamster_gym_hamster(GymRoomPtr room) : room_(std::move(room)) {}

    bool is_idle() const { return skeleton_animation_get().find("idle") != std::string::npos; }
    // A piece of equipment has left the scene: the hamster exercises with it, with its sound.
    void exercise_with(int item);
    // A box brought to it: it shakes its head, and lets go of the touch when it has done so.
    void refuse() { skeleton_animation_set("wrong", 0, false); }
    bool refusing() const { return skeleton_animation_get() == "wrong"; }

    void on_create() override;
    void on_animation_end() override;
    void dump_fields(DumpFields& f) const override;

private:
    void exercise_finished();

    GymRoomPtr room_;
};

}  // namespace game
