#include "game/rooms/garage/prompt_controller_garage.h"

#include "game/rooms/garage/garage_layout.h"

namespace game {

prompt_controller_garage::prompt_controller_garage() {
    for (const garage::Item& item : garage::items) add_spot(item.hint);
}

}  // namespace game
