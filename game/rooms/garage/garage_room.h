#pragma once
// The garage's instances that act on one another. The controller makes one
// as the garage begins and fills it as it creates them; each is given it at
// its creation.
#include <memory>

#include "game/shell/room_member.h"
#include "game/shell/room_members.h"

namespace game {

class obj_hamster_garage_environment;
class obj_hamster_garage_hamster;
class prompt_controller_garage;

struct GarageRoom {
    RoomMember<obj_hamster_garage_hamster> hamster;
    RoomMember<prompt_controller_garage> hints;
    RoomMembers<obj_hamster_garage_environment> pieces;
};

using GarageRoomPtr = std::shared_ptr<GarageRoom>;

}  // namespace game
