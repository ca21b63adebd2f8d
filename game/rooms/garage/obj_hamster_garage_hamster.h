#pragma once
// The handy hamster in the middle of the garage, in its overalls. It idles
// until it is handed an item, from a piece of the garage or by a tap on one
// of the two items painted on the wall (its own hit rectangles), and then
// acts out what the item does: a long animation with the item's sound and,
// at a fixed frame of it, the item's line. At the end the item counts as
// found for the hints, a loose thing it took goes back to its place, and the
// hamster idles again. Every item can be used again and again.
#include "game/input/mtObj.h"
#include "game/rooms/common/frame_cue.h"
#include "game/rooms/garage/garage_layout.h"

namespace game {

class obj_hamster_garage_hamster : public mtObj {
    ENG_OBJECT(obj_hamster_garage_hamster, mtObj)
public:
    int anim_idx = -1;  // the item of the running action, or -1
    static constexpr const auto& bbox_arr = garage::bbox_arr;

    bool is_idle() const { return skeleton_animation_get().find("idle") != std::string::npos; }
    // The item painted under the point, or -1.
    int get_anim_idx(double px, double py) const;
    // The current item's effect and line, empty with none.
    std::string get_anim_snd() const;
    std::string get_voice_snd() const;

    // The hand-over: the item becomes the hamster's, every voice line stops,
    // the item's effect plays and the action starts.
    void start_action(int item);

    void on_create() override;
    // A press on a painted item while the hamster is idle starts its action
    // and closes every piece of furniture; it leaves the hints alone.
    void on_global_pressed() override;
    // The item's line at its frame, once, even if the clock skips that frame.
    void on_step() override;
    void on_animation_end() override;
    void dump_fields(DumpFields& f) const override;

private:
    const garage::Item* item() const;
    void action_finished();

    FrameCue voice_cue_;
};

}  // namespace game
