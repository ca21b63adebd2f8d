#pragma once
// The gym's front layer, drawn in front of the hamster: the punching bag. It
// swings when tapped ("action", once; taps while it swings count but do not
// restart it) and rests in "idle"; when a swing ends on the third tap in a
// row the weight comes out beside it.
#include "game/rooms/gym/gym_room.h"
#include "game/shell/game.h"

namespace game {

class obj_hamster_punching_bag : public Object {
    ENG_OBJECT(obj_hamster_punching_bag, Object)
public:
    explicit obj_hamster_punching_bag(GymRoomPtr room) : room_(std::move(room)) {}

    // A tap: the bag swings with its sound, unless it is swinging already.
    void swing();

    void on_create() override;
    void on_animation_end() override;

private:
    GymRoomPtr room_;
};

}  // namespace game
