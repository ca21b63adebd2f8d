#pragma once
// One of the twenty foods, lying where its piece of furniture opened. Dragged
// onto the hamster it flies into the mouth and is eaten; dropped anywhere else
// it flies back to where it lay. Its glow shows while it lies, and some
// seconds of neglect bring up a drag hint.
#include "game/input/curve_motion.h"
#include "game/input/mtObj.h"
#include "game/rooms/kitchen/kitchen_room.h"

namespace game {

class obj_hamster_kitchen_drag_item : public mtObj {
    ENG_OBJECT(obj_hamster_kitchen_drag_item, mtObj)
public:
    static constexpr int hint_alarm = 0;
    static constexpr int hint_delay = 5 * eng::Runtime::game_speed;
    static constexpr double grow_step = 0.025;
    static constexpr double back_speed = 10;
    static constexpr double feed_speed = 3;

    int idx_food = -1;
    double limit_max_scale = 0.5;
    int spr_border = eng::no_sprite;
    bool is_press = false;
    bool is_back = false;
    bool is_go_humster = false;
    eng::InstanceId prompt = eng::noone;
    double depth_start = 0;
    AnimationCurve move_curve{0, 1};
    CurvePoint st{}, tr{};
    bool growing = true;  // increase_state until full scale, then free

    explicit obj_hamster_kitchen_drag_item(KitchenRoomPtr room) : room_(std::move(room)) {}

    // The hamster's mouth, where food flies and the drag hint slides to.
    static CurvePoint mouth(const eng::Instance& hamster);
    // Whether a food centred at the point is eaten when let go there.
    static bool in_feeding_area(const eng::Instance& hamster, double px, double py);

    // A newer food has come: this one takes no touch and gives no hint any more.
    void give_way();
    // Another piece opens: only a food that lies still in its place stays, untouchable.
    void another_piece_opens();
    // The piece that holds `food` has closed on it: unless it is on its way to the hamster, this food goes.
    void put_away(int food);
    // The drag hint is over: some seconds of neglect bring it up again.
    void hint_again() { alarm[hint_alarm] = hint_delay; }

    void on_create() override;
    void on_alarm(int n) override;
    void on_pressed() override;
    void on_global_released() override;
    void on_step() override;
    void on_draw() override;
    void dump_fields(DumpFields& f) const override;

private:
    void follow_finger();
    void feed();
    bool touch_blocked() const;

    KitchenRoomPtr room_;
};

}  // namespace game
