#pragma once
// The attic's instances that act on one another. The controller makes one as
// the attic begins and fills it as it creates them; each is given it at its
// creation, and a piece hands it on to the box or the item it lets the child
// carry.
#include <memory>

#include "game/shell/room_member.h"
#include "game/shell/room_members.h"

namespace game {

class obj_hamster_attic_ctrl;
class obj_hamster_attic_environment;
class obj_hamster_attic_hamster;
class prompt_controller;
class obj_hamster_attic_box;
class obj_hamster_attic_drag_item;

struct AtticRoom {
    RoomMember<obj_hamster_attic_ctrl> controller;
    RoomMember<obj_hamster_attic_hamster> hamster;
    RoomMember<prompt_controller> hints;
    RoomMembers<obj_hamster_attic_environment> pieces;
    // What is being carried, one at a time: a lifted box or an item taken out of a piece.
    RoomMember<obj_hamster_attic_box> box;
    RoomMember<obj_hamster_attic_drag_item> drag_item;
};

using AtticRoomPtr = std::shared_ptr<AtticRoom>;

}  // namespace game
