#pragma once
// The house screen's instances that others of it act on: its controller makes
// one, fills it as it creates them and gives it to the evening house's touch.
#include <memory>

#include "game/shell/room_member.h"
#include "game/shell/room_members.h"

namespace game {

class obj_hamster_room_btn;
class obj_hamster_coming_soon;
class obj_hamster_sleeper;

struct HouseScreen {
    RoomMembers<obj_hamster_room_btn> buttons;  // one in each opening, in the order of the house rooms
    RoomMember<obj_hamster_coming_soon> coming_soon;
    RoomMembers<obj_hamster_sleeper> sleepers;  // in the evening house
};

using HouseScreenPtr = std::shared_ptr<HouseScreen>;

}  // namespace game
