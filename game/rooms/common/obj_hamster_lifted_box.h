#pragma once
// A box the child has lifted from its place in a room (the gym's boxes, the
// attic's): it follows the finger, keeping its offset to it, on the screen
// and above the back button; carried onto the hamster it is refused at once,
// without being let go, and flies back to its place along curve 1; let go
// away from its place it flies back too, and let go at its place it goes back
// at once. Each room says what the flight holds back and how the box is put
// back in its place (the lifted copy then goes).
//
// Every step, in this order: the refusal over the hamster, the following, the
// flight; a flight started by a refusal so advances in that same step.
#include "game/input/curve_motion.h"
#include "game/input/mtObj.h"

namespace game {

class obj_hamster_lifted_box : public mtObj {
    ENG_OBJECT(obj_hamster_lifted_box, mtObj)
public:
    static constexpr int back_curve = 1;
    static constexpr double back_speed = 10;

    double click_x = 0, click_y = 0;  // where the finger pressed
    bool drag = false;                // following the finger
    bool is_moving_back = false;      // flying back to its place
    CurvePoint end_coordinate{};      // its place: where it was created
    AnimationCurve move_curve{back_curve, 1};
    CurvePoint st{}, tr{};

    // A box whose centre is at the point lies on the hamster, which refuses it.
    static bool in_refusal_zone(const eng::Instance& hamster, double px, double py);

    void on_create() override;
    void on_pressed() override;
    // For every lifted finger (and twice for the one it follows): a second call changes nothing.
    void on_global_released() override;
    void on_step() override;
    void dump_fields(DumpFields& f) const override;

protected:
    // Let go no further than `put_back_within` units from its place on either
    // axis, it goes back without a flight.
    explicit obj_hamster_lifted_box(double put_back_within) : put_back_within_(put_back_within) {}

    // The room's hamster, or null.
    virtual eng::Instance* hamster() = 0;
    // The flight back has begun: the hamster refused the box, or it was let go away from its place.
    virtual void flight_started(bool refused) = 0;
    // The box is back in its place, after its flight (`flown`) or at once:
    // the room shows it there again and destroys the lifted copy.
    virtual void put_back(bool flown) = 0;

private:
    void start_flight(bool refused);

    double put_back_within_;
};

}  // namespace game
