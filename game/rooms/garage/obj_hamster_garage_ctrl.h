#pragma once
// The garage's controller: the 29 pieces that together make the garage's
// picture, the hamster, the back button, the camera that zooms in from the
// house and the hint controller; the welcome line and the room's music.
#include <map>
#include <utility>

#include "game/rooms/common/obj_hamster_room_ctrl.h"
#include "game/rooms/garage/garage_layout.h"

namespace game {

class obj_hamster_garage_ctrl : public obj_hamster_room_ctrl {
    ENG_OBJECT(obj_hamster_garage_ctrl, obj_hamster_room_ctrl)
public:
    static constexpr int environment_count = garage::environment_count;
    // A piece's (item, depth) by its number written in decimal; a missing entry stands for (-1, -10).
    std::map<std::string, std::pair<int, double>> environment_map;
    eng::InstanceId hamster_obj = eng::noone;

    obj_hamster_garage_ctrl();

    // The item and the depth of piece `n`.
    std::pair<int, double> environment_entry(int n) const;

    void on_create() override;
    void dump_fields(DumpFields& f) const override;
};

}  // namespace game
