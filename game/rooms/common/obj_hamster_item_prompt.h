#pragma once
// The idle hints of a room whose items have hint states (the garage, the
// attic): after a while without a touch on the room's pieces, while the
// hamster is idle, the hint hand taps on one item not found yet, first the
// items in plain sight, then those inside furniture, then the hidden ones.
// The countdown pauses while the hamster acts and starts again from the
// beginning whenever the child touches a piece. The room's type fills
// item_status and item_cords and says how the hand is mirrored.
#include <array>
#include <string>
#include <vector>

#include "game/input/numbered_points.h"
#include "game/shell/game.h"

namespace game {

class obj_hamster_item_prompt : public Object, public NumberedPoints {
    ENG_OBJECT(obj_hamster_item_prompt, Object)
public:
    static constexpr int show_hint_event = 0;

    std::vector<std::string> item_status;           // by item: "opened", "closed", "hidden" or "found"
    std::vector<std::array<double, 2>> item_cords;  // by item: where the hand taps, in the room
    int start_prompt_counter = 7 * eng::Runtime::game_speed;
    int prompt_counter = start_prompt_counter;
    eng::InstanceId anim_obj = eng::noone;  // the room's hamster

    // A touch on a piece: the hand goes and the wait starts again.
    void reset();
    // The wait starts again; a hand that shows stays.
    void reset_countdown() { prompt_counter = start_prompt_counter; }
    // The hand over one item that is not found yet, if any is left.
    void show_hint();

    void on_step() override;
    void on_user_event(int n) override;
    void dump_fields(DumpFields& f) const override;
    // A script's point N: where the hand taps for item N.
    std::optional<RoomPoint> numbered_point(int n) const override;

protected:
    // The room holds the hints back (something is being dragged).
    virtual bool paused() const { return false; }
    // Whether the hand over `item` is mirrored horizontally and vertically.
    virtual std::array<bool, 2> mirrored(int /*item*/) const { return {false, false}; }

private:
    bool hamster_idle() const;
};

}  // namespace game
