#include "game/rooms/common/obj_hamster_pieces_ctrl.h"

#include "game/shell/dump_fields.h"

namespace game {

std::pair<int, double> obj_hamster_pieces_ctrl::environment_entry(int n) const {
    const auto found = environment_map.find(std::to_string(n));
    return found == environment_map.end() ? plain_piece : found->second;
}

void obj_hamster_pieces_ctrl::dump_fields(DumpFields& f) const {
    obj_hamster_room_ctrl::dump_fields(f);
    f.add("environment_count", environment_count);
    f.add_map("environment_map", numbers_by_key(environment_map));
    f.add("hamster_obj", hamster_obj);
}

}  // namespace game
