#pragma once
// An old machine taken out of an open piece of the attic: its flat picture
// follows the finger, kept on the screen and above the back button, while
// the piece's own picture of it is hidden. The moment it comes over the
// hamster the hamster takes it and the piece closes; let go anywhere else it
// flies back to where the finger took it and shows in the piece again.
#include "game/input/curve_motion.h"
#include "game/input/mtObj.h"
#include "game/rooms/attic/attic_room.h"

namespace game {

class obj_hamster_attic_drag_item : public mtObj {
    ENG_OBJECT(obj_hamster_attic_drag_item, mtObj)
public:
    static constexpr int back_curve = 1;
    static constexpr double back_speed = 10;

    eng::InstanceId parent = eng::noone;  // the piece it was taken from
    bool drag = false;                    // following the finger
    bool is_moving_back = false;          // flying back into the piece
    AnimationCurve move_curve{back_curve, 1};
    CurvePoint end_coordinate{};  // where it was taken: where it flies back to
    CurvePoint st{}, tr{};

    explicit obj_hamster_attic_drag_item(AtticRoomPtr room) : room_(std::move(room)) {}

    // An item whose centre is at the point is taken by the hamster.
    static bool in_delivery_zone(const eng::Instance& hamster, double px, double py);

    void on_create() override;
    // Starts following the finger, unless it is flying back.
    void on_pressed() override;
    // For every lifted finger (and twice for the one it follows): a second call changes nothing.
    void on_global_released() override;
    void on_step() override;
    void dump_fields(DumpFields& f) const override;

private:
    obj_hamster_attic_environment* piece() const;
    void deliver(obj_hamster_attic_hamster& hamster);
    // The item shows in its piece again and the carried picture goes.
    void back_in_place();

    AtticRoomPtr room_;
};

}  // namespace game
