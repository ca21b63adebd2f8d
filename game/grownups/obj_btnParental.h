#pragma once
// The grown-ups' button of the house screen, top left at half size. Its
// action opens the parental gate with itself as the requester; a solved gate
// runs its user event 14, which leads to the grown-ups' room (to its play
// time, once the game has said goodnight). Its user event 13 closes an open gate.
#include "game/input/obj_btn.h"
#include "game/input/parental_gate_request.h"

namespace game {

class obj_btnParental : public obj_btn {
    ENG_OBJECT(obj_btnParental, obj_btn)
public:
    static constexpr int gate_passed = parental_gate_passed;
    static constexpr int close_gate = 13;

    void on_create() override;
    void on_pressed() override;
    void on_user_event(int n) override;
};

}  // namespace game
