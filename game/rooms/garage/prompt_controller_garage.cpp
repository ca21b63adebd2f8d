/*
 * Fills the hint lists in layout order, one status and one position per item, so the same item
 * number indexes both lists and the row that mirrored() reads.
 */
#include "game/rooms/garage/prompt_controller_garage.h"

#include "game/rooms/garage/garage_layout.h"

namespace game {

void prompt_controller_garage::on_create() {
    for (const garage::Item& item : garage::items) {
        item_status.emplace_back(item.hint.status);
        item_cords.push_back({item.hint.x, item.hint.y});
    }
}

std::array<bool, 2> prompt_controller_garage::mirrored(int item) const {
    const garage::Hint& hint = garage::items[static_cast<std::size_t>(item)].hint;
    return {hint.mirror_x, hint.mirror_y};
}

}  // namespace game
