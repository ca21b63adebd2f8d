#pragma once
// The hungry hamster in the middle of the kitchen: idles, reacts when a piece
// has opened, watches a food that is picked up with its eyes, eats what it is
// given and gives its verdict on the taste a second later. After the second,
// fourth and sixth meal of a visit it says an inspiration line; each meal
// ends by unblocking touch and sending the camera back to the room view.
#include "game/rooms/common/visit_counter.h"
#include "game/rooms/kitchen/kitchen_layout.h"
#include "game/rooms/kitchen/kitchen_room.h"
#include "game/shell/game.h"

namespace game {

class obj_hamster_kitchen_hamster : public Object {
    ENG_OBJECT(obj_hamster_kitchen_hamster, Object)
public:
    static constexpr int verdict_delay = eng::Runtime::game_speed;

    VisitCounter meals;  // item_counter and inter_flag: the meals of this visit
    int delay_sound_taste = verdict_delay;
    bool is_need_delay = false;
    int idx_food_sound = -1;  // the food being eaten
    bool is_follow_food = false;
    int prev_inspiration_idx = 0;  // 0: none spoken yet

    explicit obj_hamster_kitchen_hamster(KitchenRoomPtr room) : room_(std::move(room)) {}

    // The name of the last inspiration line spoken.
    std::string inspiration_line() const {
        return kitchen::inspiration_line_prefix + std::to_string(prev_inspiration_idx);
    }
    bool is_idle() const { return skeleton_animation_get().find("idle") != std::string::npos; }

    // A piece has finished opening: an idle hamster looks up.
    void piece_opened();
    // A food is picked up: the hamster watches it with its eyes, until it is let go.
    void watch_food();
    void stop_watching_food() { is_follow_food = false; }
    // A food let go away from the hamster flies back: an idle hamster that was not watching it rests.
    void food_flies_back();
    // A food has reached the mouth: the hamster eats it, and its verdict follows a second later.
    void eat(int food);

    void on_create() override;
    void on_step() override;
    void on_animation_end() override;
    void dump_fields(DumpFields& f) const override;

private:
    void taste_verdict();
    void follow_food();
    void meal_finished();

    KitchenRoomPtr room_;
};

}  // namespace game
