#include "game/rooms/common/house_room_def.h"

#include <string>

#include "game/shell/rooms.h"

namespace game {

eng::RoomDef house_room_def(const house::HouseRoom& row, const eng::ObjectType& controller, double depth) {
    eng::RoomDef def = fitted_room(std::string(row.room));
    def.instances.push_back({&controller, def.width / 2, def.height / 2, depth});
    return def;
}

}  // namespace game
