#pragma once
// The explorer hamster in the middle of the attic. It idles until it is
// handed one of the seventeen old machines: by a tap on one of the seven
// painted on the background (its own hit rectangles, the mousetrap on every
// third press), by an item dragged onto it out of open furniture, or by the
// cuckoo clock taken off the wall. Then it acts out what the machine does,
// with the machine's sound and the line that names it (the inkwell's comes
// late in its action). At the end the item counts as found for the hints,
// the clock goes back on the wall, and after the second, fourth and sixth
// action of a visit the hamster says how much it likes exploring. A lifted
// box carried onto it is refused with "wrong".
#include <string>

#include "game/input/mtObj.h"
#include "game/rooms/attic/attic_layout.h"
#include "game/rooms/common/frame_cue.h"
#include "game/rooms/common/visit_counter.h"

namespace game {

class obj_hamster_attic_hamster : public mtObj {
    ENG_OBJECT(obj_hamster_attic_hamster, mtObj)
public:
    static constexpr const auto& bbox_arr = attic::bbox_arr;

    int anim_idx = -1;  // the item of the running action, or -1
    int mousetrap_click_count = 0;
    VisitCounter actions;  // item_counter and inter_flag: the actions of this visit

    static std::string action_name(int item) { return "action_" + std::to_string(item); }
    bool is_idle() const { return skeleton_animation_get().find("idle") != std::string::npos; }
    // The item painted under the point, or -1.
    int get_anim_idx(double px, double py) const;
    // The current item's effect and line, empty with none.
    std::string get_anim_snd() const;
    std::string get_voice_snd() const;

    // The hamster takes `item`: every voice line stops, the item's line sounds
    // (the inkwell's later), its effect plays (a new one each time with
    // `overlap`) and the action starts.
    void start_action(int item, bool overlap = false);

    void on_create() override;
    // A press on a painted item while the hamster is idle starts its action
    // and closes every piece; any press outside the zoom postpones the next hint.
    void on_global_pressed() override;
    // The inkwell's line when its action reaches its frame, once, even if the
    // animation clock skips that frame.
    void on_step() override;
    void on_animation_end() override;
    void dump_fields(DumpFields& f) const override;

private:
    const attic::Item* item() const;
    void action_finished();

    FrameCue inkwell_line_;
};

}  // namespace game
