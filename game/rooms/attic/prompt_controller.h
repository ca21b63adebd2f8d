#pragma once
// The attic's idle hints: after seven seconds without a touch, while the
// hamster is idle, the hand taps on one of the seventeen old machines not
// found yet, first those in plain sight, then those inside furniture, then
// the three behind repeated taps (the nest, the mousetrap, the poster). It
// never shows while something is being carried: a drag item or a lifted box.
#include "game/rooms/attic/attic_room.h"
#include "game/rooms/common/obj_hamster_item_prompt.h"

namespace game {

class prompt_controller : public obj_hamster_item_prompt {
    ENG_OBJECT(prompt_controller, obj_hamster_item_prompt)
public:
    explicit prompt_controller(AtticRoomPtr room);

protected:
    bool paused() const override;

private:
    AtticRoomPtr room_;
};

}  // namespace game
