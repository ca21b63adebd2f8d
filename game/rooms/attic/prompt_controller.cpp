#include "game/rooms/attic/prompt_controller.h"

#include "game/rooms/attic/attic_layout.h"
#include "game/rooms/attic/obj_hamster_attic_box.h"
#include "game/rooms/attic/obj_hamster_attic_drag_item.h"

namespace game {

prompt_controller::prompt_controller(AtticRoomPtr room) : room_(std::move(room)) {
    for (const HintSpot& spot : attic::hints) add_spot(spot);
}

bool prompt_controller::paused() const { return room_->drag_item.get() || room_->box.get(); }

}  // namespace game
