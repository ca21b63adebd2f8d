#pragma once
// The kitchen's instances that act on one another. The controller makes one
// as the kitchen begins and fills it as it creates them; each is given it at
// its creation and hands it on to what it creates (the environment to the
// foods, a food to its drag hint).
#include <memory>

#include "game/shell/room_member.h"
#include "game/shell/room_members.h"

namespace game {

class obj_hamster_kitchen_environment;
class obj_hamster_kitchen_hamster;
class obj_hamster_kitchen_mn_camera;
class prompt_controller_kitchen;
class obj_hamster_kitchen_drag_item;
class obj_hamster_kitchen_drag_prompt;

struct KitchenRoom {
    RoomMember<obj_hamster_kitchen_environment> environment;
    RoomMember<obj_hamster_kitchen_hamster> hamster;
    RoomMember<obj_hamster_kitchen_mn_camera> camera;
    RoomMember<prompt_controller_kitchen> hints;
    RoomMembers<obj_hamster_kitchen_drag_item> foods;
    RoomMembers<obj_hamster_kitchen_drag_prompt> drag_hints;
};

using KitchenRoomPtr = std::shared_ptr<KitchenRoom>;

}  // namespace game
