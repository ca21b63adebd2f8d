#pragma once
// The controller of a room built of one skeleton per piece (the garage, the
// attic): besides what every room's controller has, its table of pieces as
// environment_map, a piece's item and depth by its number written in decimal
// (a missing entry stands for a piece that holds nothing, at -10), and the
// room's hamster.
#include <map>
#include <string>
#include <utility>

#include "game/rooms/common/obj_hamster_room_ctrl.h"

namespace game {

class obj_hamster_pieces_ctrl : public obj_hamster_room_ctrl {
    ENG_OBJECT(obj_hamster_pieces_ctrl, obj_hamster_room_ctrl)
public:
    static constexpr std::pair<int, double> plain_piece{-1, -10};

    const int environment_count;
    std::map<std::string, std::pair<int, double>> environment_map;
    eng::InstanceId hamster_obj = eng::noone;

    // The item and the depth of piece `n`.
    std::pair<int, double> environment_entry(int n) const;

    void dump_fields(DumpFields& f) const override;

protected:
    // The pieces of the room's table, numbered from `first_number` in its order.
    template <class Pieces>
    obj_hamster_pieces_ctrl(const house::HouseRoom& row, const Pieces& pieces, int first_number)
        : obj_hamster_room_ctrl(row), environment_count(static_cast<int>(pieces.size())) {
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const std::pair<int, double> entry{pieces[i].item, pieces[i].depth};
            if (entry != plain_piece) environment_map[std::to_string(first_number + static_cast<int>(i))] = entry;
        }
    }
};

}  // namespace game
