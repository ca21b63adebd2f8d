#pragma once
// The attic's controller: it builds the attic from its 13 pieces, each a
// skeleton of its own standing at the room's centre, puts the hamster among
// them, the back button, the camera that zooms in from the house and the
// hint controller, and starts the room's music and the welcome line.
#include <array>
#include <map>
#include <string>

#include "game/rooms/attic/attic_layout.h"
#include "game/rooms/common/obj_hamster_pieces_ctrl.h"

namespace game {

class obj_hamster_attic_ctrl : public obj_hamster_pieces_ctrl {
    ENG_OBJECT(obj_hamster_attic_ctrl, obj_hamster_pieces_ctrl)
public:
    using LiftRect = std::array<double, 4>;  // centre x, centre y, half width, half height

    obj_hamster_attic_ctrl();

    // By box piece ("2" to "5"): where a press lifts the box, in the room.
    std::map<std::string, LiftRect> box_map;

    // The lift rectangle of piece `n`, if it is a box.
    const LiftRect* lift_rect(int n) const;

    void on_create() override;
    void dump_fields(DumpFields& f) const override;
};

}  // namespace game
