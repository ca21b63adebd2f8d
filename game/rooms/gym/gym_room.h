#pragma once
// The gym's instances that act on one another. The controller makes one as
// the gym begins and fills it as it creates them; each is given it at its
// creation, and the environment hands it on to the equipment and the lifted
// box it makes.
#include <memory>

#include "game/shell/room_member.h"
#include "game/shell/room_members.h"

namespace game {

class obj_hamster_gym_environment;
class obj_hamster_gym_hamster;
class obj_hamster_gym_camera;
class prompt_controller_gym;
class obj_hamster_punching_bag;
class obj_hamster_gym_box;
class obj_hamster_gym_item;

struct GymRoom {
    RoomMember<obj_hamster_gym_environment> environment;
    RoomMember<obj_hamster_gym_hamster> hamster;
    RoomMember<obj_hamster_gym_camera> camera;
    RoomMember<prompt_controller_gym> hints;
    RoomMember<obj_hamster_punching_bag> punching_bag;
    RoomMember<obj_hamster_gym_box> box;  // the box being carried, one at a time
    RoomMembers<obj_hamster_gym_item> items;
};

using GymRoomPtr = std::shared_ptr<GymRoom>;

}  // namespace game
