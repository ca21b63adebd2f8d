#pragma once
// The hamster of a room built of one skeleton per piece (the garage, the
// attic), which acts out what the room's items do. It goes through the room's
// idle animations until it is handed an item: from a piece of the room, or by
// a press on one of the items painted on the background (the room says which
// lies under the point). Then every voice line stops and it acts the item out,
// "action_" + the item, with the item's effect and, as the action starts or
// at its frame (once, even if the animation clock skips that frame), the
// item's line. At the end the room puts back what the item took away, the
// item counts as found for the hints, and the hamster idles again. A box
// carried onto it is refused with "wrong", after which it idles again.
#include <span>
#include <string>
#include <vector>

#include "game/input/mtObj.h"
#include "game/rooms/common/frame_cue.h"
#include "game/rooms/common/item_action.h"

namespace game {

class obj_hamster_item_prompt;

class obj_hamster_item_hamster : public mtObj {
    ENG_OBJECT(obj_hamster_item_hamster, mtObj)
public:
    int anim_idx = -1;  // the item of the running action, or -1

    static std::string action_name(int item) { return "action_" + std::to_string(item); }
    bool is_idle() const { return skeleton_animation_get().find("idle") != std::string::npos; }
    // The item painted under the point, or -1.
    virtual int get_anim_idx(double px, double py) const = 0;
    // The current item's effect and line, empty with none.
    std::string get_anim_snd() const;
    std::string get_voice_snd() const;

    // The hand-over: the item becomes the hamster's, every voice line stops,
    // its line is said if it comes at the start, its effect plays (a new one
    // each time with `overlap`) and the action starts.
    void start_action(int item, bool overlap = false);
    // A box carried onto it: it shakes its head, then idles again.
    void refuse() { skeleton_animation_set("wrong", 0, false); }

    void on_create() override;
    // A press on a painted item while the hamster is idle hands it over, if
    // the room lets it, and the room closes its pieces.
    void on_global_pressed() override;
    // The item's line at its frame.
    void on_step() override;
    void on_animation_end() override;
    void dump_fields(DumpFields& f) const override;

protected:
    // How the room's hamster looks: its skeleton, its idle animations in turn
    // (looped, or each played once), and what it does with each item.
    struct Looks {
        std::string file;
        const char* cache_name;
        std::span<const char* const> idles;
        bool idles_loop;
    };
    obj_hamster_item_hamster(Looks looks, std::vector<ItemAction> actions);

    // The room's hints, which hear of every item used.
    virtual obj_hamster_item_prompt* hints() const = 0;
    // Any press on the room, outside the zoom.
    virtual void touched() {}
    // A press on a painted item while the hamster is idle: whether it takes the item now.
    virtual bool takes_painted(int /*item*/) { return true; }
    // It took one: the room closes its pieces.
    virtual void took_painted(int item) = 0;
    // The action with the item is over: the room puts back what it took away.
    virtual void action_over(int /*item*/) {}

private:
    const ItemAction* item() const;
    void idle(std::size_t n);

    Looks looks_;
    std::vector<ItemAction> actions_;
    FrameCue voice_cue_;
};

}  // namespace game
