#pragma once
// A gym box lifted from its place: while it is about, its place in the gym
// skeleton stands empty (its slots "box_" + slot + "_" + i are cleared), and
// putting it back shows them again. Touch is held back while it flies back,
// and while the hamster refuses it.
#include <string>
#include <vector>

#include "game/rooms/common/obj_hamster_lifted_box.h"
#include "game/rooms/gym/gym_room.h"

namespace game {

class obj_hamster_gym_box : public obj_hamster_lifted_box {
    ENG_OBJECT(obj_hamster_gym_box, obj_hamster_lifted_box)
public:
    // Let go anywhere but exactly at its place, it flies back.
    explicit obj_hamster_gym_box(GymRoomPtr room) : obj_hamster_lifted_box(0), room_(std::move(room)) {}

    int box_idx = -1;                // the box's slot, 3 to 8
    std::vector<std::string> slots;  // what its skeleton slots showed, in order

    void dump_fields(DumpFields& f) const override;

protected:
    eng::Instance* hamster() override;
    void flight_started(bool refused) override;
    void put_back(bool flown) override;

private:
    GymRoomPtr room_;
};

}  // namespace game
