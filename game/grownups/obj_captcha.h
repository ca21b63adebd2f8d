#pragma once
// The parental gate: a panel that asks for the sum of two small numbers and
// offers four answers. Only the right answer runs the requester's event; a
// wrong answer, a tap beside the panel, the close button and the back key
// simply close it. A tap on the panel between the answers does nothing.
// User events: 1 closes without success, 2 runs the requester's event and
// closes, 3 checks the answer chosen.
#include <array>
#include <string>

#include "game/input/back_key.h"
#include "game/input/mtObj.h"

namespace game {

class obj_captcha : public mtObj, public BackKeyHolder {
    ENG_OBJECT(obj_captcha, mtObj)
public:
    static constexpr int close_event = 1;
    static constexpr int success_event = 2;
    static constexpr int check_event = 3;

    eng::InstanceId obj = eng::noone;   // the requester, set by the opener
    int ev = -1;                        // its user event after a right answer, set by the opener
    int num1 = 0, num2 = 0, num3 = 0;   // num3 = num1 + num2, at most 10
    std::string task_string;            // "3 + 4 = ?"
    int otvet = -1;                     // the answer chosen, -1 until one is
    eng::InstanceId ist = eng::noone;   // the screen locker
    eng::InstanceId istt = eng::noone;  // the close button

    void on_create() override;
    void on_cleanup() override;
    void on_user_event(int n) override;
    void on_back_key() override { event_user(close_event); }
    void on_draw() override;
    void dump_fields(DumpFields& f) const override;

private:
    // The four answers in random order: the sum and three other numbers from 0 to 10.
    std::array<int, 4> answers();

    int task_sprite_ = eng::no_sprite;
};

// Opens a gate for the requester, whose user event `ev` runs after a right answer.
obj_captcha& open_parental_gate(Game& game, eng::InstanceId requester, int ev);

// Offers the gate to the screens below the grown-ups' area (ask_parental_gate).
void offer_parental_gate(Game& game);

// Removes every gate with its answer buttons, locker and close button.
void close_parental_gates(Game& game);

}  // namespace game
