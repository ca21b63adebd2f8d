#pragma once
// The idle hints of a house room, one controller in each: after a wait
// without a touch, unless the room holds them back, the hint hand taps on one
// item not found yet, first the items in plain sight, then those inside
// furniture, then the hidden ones. The wait starts again from the beginning
// whenever the child touches the room, and stands still while the hamster
// acts, in a room whose hints wait for it. Each room's type gives its table
// of items (its HintSpots: first states, points and mirroring), how its wait
// is counted and what holds its hints back.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/house/obj_gym_prompt.h"
#include "game/input/numbered_points.h"
#include "game/rooms/common/hint_spot.h"
#include "game/rooms/common/idle_countdown.h"
#include "game/rooms/common/item_hints.h"
#include "game/shell/game.h"

namespace game {

class obj_hamster_item_prompt : public Object, public NumberedPoints {
    ENG_OBJECT(obj_hamster_item_prompt, Object)
public:
    static constexpr int show_hint_event = 0;
    static constexpr double hand_depth = -1000;

    std::vector<std::string> item_status;           // by item: "opened", "closed", "hidden" or "found"
    std::vector<std::array<double, 2>> item_cords;  // by item: where the hand taps, in the room
    int start_prompt_counter = 7 * eng::Runtime::game_speed;
    int prompt_counter = start_prompt_counter;
    eng::InstanceId anim_obj = eng::noone;  // the room's hamster, whose actions the wait waits for; none: it does not

    // A touch on the room: the hand goes and the wait starts again.
    void reset();
    // The wait starts again; a hand that shows stays.
    void reset_countdown() { prompt_counter = start_prompt_counter; }
    // The child has used the item: it is never hinted again.
    void found(int item);
    // The hand over one item that is not found yet, if any is left.
    void show_hint();

    void on_step() override;
    void on_user_event(int n) override;
    void dump_fields(DumpFields& f) const override;
    // A script's point N: where the hand taps for item N.
    std::optional<RoomPoint> numbered_point(int n) const override;

protected:
    // An item of the room's table: its first state, and its hand at the spot
    // from `place`, the item's place in the room.
    void add_spot(const HintSpot& spot, double place_x = 0, double place_y = 0);

    // How the wait is counted down (idle_countdown.h) and the hidden items taken.
    bool counts_below_zero = false;
    HiddenOrder hidden_order = HiddenOrder::at_random;

    // The wait stands still (something is being carried, a hint shows).
    virtual bool paused() const { return false; }
    // The hand that is due stays away this time; the wait starts again.
    virtual bool held_back() const { return paused(); }
    // The hand, before it is mirrored: the shared one at the hint depth.
    virtual obj_gym_prompt& make_hand(double x, double y);

private:
    bool hamster_idle() const;
    std::vector<std::array<bool, 2>> mirrors_;  // by item: the hand mirrored horizontally, vertically
};

}  // namespace game
