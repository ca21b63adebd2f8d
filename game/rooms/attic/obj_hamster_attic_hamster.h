#pragma once
// The explorer hamster in the middle of the attic, idling through "idle_0",
// "idle_1" and "idle_2". It is handed one of the seventeen old machines: by a
// tap on one of the seven painted on the background (its own hit rectangles,
// relative to it; the mousetrap on every third press), which takes the hint
// hands away and closes every piece silently; by an item dragged onto it out
// of open furniture; or by the cuckoo clock taken off the wall. Each machine's
// line comes as its action starts, the inkwell's late in its action. At the
// end the clock goes back on the wall, and after the second, fourth and sixth
// action of a visit the hamster says how much it likes exploring. Any press
// outside the zoom postpones the next hint.
#include <string>

#include "game/rooms/attic/attic_layout.h"
#include "game/rooms/attic/attic_room.h"
#include "game/rooms/common/obj_hamster_item_hamster.h"
#include "game/rooms/common/visit_counter.h"

namespace game {

class obj_hamster_attic_hamster : public obj_hamster_item_hamster {
    ENG_OBJECT(obj_hamster_attic_hamster, obj_hamster_item_hamster)
public:
    static constexpr const auto& bbox_arr = attic::bbox_arr;

    int mousetrap_click_count = 0;
    VisitCounter actions;  // item_counter and inter_flag: the actions of this visit

    explicit obj_hamster_attic_hamster(AtticRoomPtr room);

    int get_anim_idx(double px, double py) const override;
    void dump_fields(DumpFields& f) const override;

protected:
    obj_hamster_item_prompt* hints() const override;
    void touched() override;
    bool takes_painted(int item) override;
    void took_painted(int item) override;
    void action_over(int item) override;

private:
    AtticRoomPtr room_;
};

}  // namespace game
