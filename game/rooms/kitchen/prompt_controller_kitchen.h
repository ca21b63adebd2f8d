#pragma once
// The kitchen's idle tap hint: five seconds after the last touch, while no
// food lies about, no tap hint shows and the room takes touches, the kitchen's
// tap hint taps once on a piece of furniture not opened yet; the hidden pieces
// (the window, the box in the cupboard, the flowerpot) only when every other
// piece has been opened, from the last of them. A piece counts as found once
// a tap has opened it.
#include "game/rooms/common/obj_hamster_item_prompt.h"
#include "game/rooms/kitchen/kitchen_room.h"

namespace game {

class obj_hamster_kitchen_prompt;

class prompt_controller_kitchen : public obj_hamster_item_prompt {
    ENG_OBJECT(prompt_controller_kitchen, obj_hamster_item_prompt)
public:
    static constexpr double hand_depth = -210;

    explicit prompt_controller_kitchen(KitchenRoomPtr room);

    // The hint of each piece at the middle of its rectangle, around the environment.
    void around(const obj_hamster_kitchen_environment& env);

protected:
    bool paused() const override;
    obj_gym_prompt& make_hand(double x, double y) override;

private:
    KitchenRoomPtr room_;
    RoomMember<obj_hamster_kitchen_prompt> hand_;  // the tap hint it shows, if any
};

}  // namespace game
