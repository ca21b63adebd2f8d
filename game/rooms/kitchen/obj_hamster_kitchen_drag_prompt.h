#pragma once
// The kitchen's drag hint: a hand that presses on a lying food, slides to the
// hamster's mouth and lets go; then every food's hint timer starts again.
#include "game/input/curve_motion.h"
#include "game/rooms/kitchen/kitchen_room.h"
#include "game/shell/game.h"

namespace game {

class obj_hamster_kitchen_drag_prompt : public Object {
    ENG_OBJECT(obj_hamster_kitchen_drag_prompt, Object)
public:
    bool is_move = false;
    AnimationCurve move_curve{1};
    CurvePoint st{}, tr{};

    explicit obj_hamster_kitchen_drag_prompt(KitchenRoomPtr room) : room_(std::move(room)) {}

    void on_create() override;
    void on_step() override;
    void on_animation_end() override;

private:
    KitchenRoomPtr room_;
};

}  // namespace game
