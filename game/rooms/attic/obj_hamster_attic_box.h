#pragma once
// A box of the attic lifted from its place: the room's lifted box, standing
// for its piece, which stays hidden and takes no touch until the box is back.
// The hamster refuses it with "wrong".
#include "game/rooms/attic/attic_room.h"
#include "game/rooms/common/obj_hamster_lifted_box.h"

namespace game {

class obj_hamster_attic_box : public obj_hamster_lifted_box {
    ENG_OBJECT(obj_hamster_attic_box, obj_hamster_lifted_box)
public:
    explicit obj_hamster_attic_box(AtticRoomPtr room);

    eng::InstanceId parent = eng::noone;  // the box piece it stands for

    void dump_fields(DumpFields& f) const override;

protected:
    eng::Instance* hamster() override;
    void flight_started(bool refused) override;
    // The piece shows again and takes touches; after a flight its press is over too.
    void put_back(bool flown) override;

private:
    AtticRoomPtr room_;
};

}  // namespace game
