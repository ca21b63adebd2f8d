#pragma once
// The handy hamster in the middle of the garage, in its overalls, idling
// between "idle_0" and "idle_11". It is handed an item from a piece of the
// garage or by a tap on one of the two items painted on the wall (its own hit
// rectangles), which closes every piece of furniture and leaves the hints
// alone; each item's line comes at a frame of its action. At the end a loose
// thing it took goes back to its place, and the pieces the broom swept
// behind it come forward again. Every item can be used again and again.
#include "game/rooms/common/obj_hamster_item_hamster.h"
#include "game/rooms/garage/garage_layout.h"
#include "game/rooms/garage/garage_room.h"

namespace game {

class obj_hamster_garage_hamster : public obj_hamster_item_hamster {
    ENG_OBJECT(obj_hamster_garage_hamster, obj_hamster_item_hamster)
public:
    static constexpr const auto& bbox_arr = garage::bbox_arr;

    explicit obj_hamster_garage_hamster(GarageRoomPtr room);

    int get_anim_idx(double px, double py) const override;

protected:
    obj_hamster_item_prompt* hints() const override;
    void took_painted(int item) override;
    void action_over(int item) override;

private:
    GarageRoomPtr room_;
};

}  // namespace game
