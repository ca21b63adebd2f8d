#pragma once
// The release overlay: carries a releasing room change through the release
// room, where every run-time sprite is freed while none is in use. Its
// sprite is a capture of the old room's last picture.
#include "game/shell/game.h"

namespace game {

class obj_free_res : public Object {
    ENG_OBJECT(obj_free_res, Object)
public:
    // In front of every instance of the old room (its cameras stand at
    // -9999999999): its last frame is the capture alone, the very picture from
    // before the change, which the window already holds, so no copy of it is made.
    static constexpr double depth_in_front = -1e15;

    eng::RoomId rmm = eng::no_room;  // the target room
    int type = 0;                    // the transition type on arrival

    void on_create() override;
    void on_draw() override;
    void on_room_start() override;
    void on_alarm(int n) override;
};

}  // namespace game
