#pragma once
// The way back from the grown-ups' room to the house screen, or from the
// play-time screen to the grown-ups' room: its action, and the back key at
// once without the press, go there.
#include "game/input/back_key.h"
#include "game/input/obj_btn.h"

namespace game {

class obj_btnBackParental : public obj_btn, public BackKeyHolder {
    ENG_OBJECT(obj_btnBackParental, obj_btn)
public:
    eng::RoomId target = eng::no_room;  // none: the house screen

    void on_create() override;
    void on_user_event(int n) override;
    void on_back_key() override;
};

}  // namespace game
