#pragma once
// The gym's idle hint: seven seconds after the last touch the hand taps on a
// piece of equipment not used yet: first one lying about, then one inside a
// piece, then a hidden one, mirrored near the edges as the items' table says.
// The wait goes on while the hamster exercises; a hand due while touch is held
// back or a box is about stays away, and an exercise's end starts the wait again.
#include "game/rooms/common/obj_hamster_item_prompt.h"
#include "game/rooms/gym/gym_room.h"

namespace game {

class prompt_controller_gym : public obj_hamster_item_prompt {
    ENG_OBJECT(prompt_controller_gym, obj_hamster_item_prompt)
public:
    explicit prompt_controller_gym(GymRoomPtr room) : room_(std::move(room)) {}

    // The hint of each item where it lies around the environment.
    void around(const obj_hamster_gym_environment& env);

protected:
    bool held_back() const override;

private:
    GymRoomPtr room_;
};

}  // namespace game
