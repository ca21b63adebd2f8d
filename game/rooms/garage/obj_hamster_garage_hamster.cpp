#include "game/rooms/garage/obj_hamster_garage_hamster.h"

#include "game/rooms/common/item_rects.h"
#include "game/rooms/garage/obj_hamster_garage_environment.h"
#include "game/rooms/garage/prompt_controller_garage.h"

namespace game {

using namespace garage;

namespace {

constexpr std::array<const char*, 2> idles{"idle_0", "idle_11"};

std::vector<ItemAction> actions() {
    std::vector<ItemAction> all;
    for (const Item& item : items) all.push_back({item.effect, item.voice, item.voice_frame});
    return all;
}

}  // namespace

obj_hamster_garage_hamster::obj_hamster_garage_hamster(GarageRoomPtr room)
    : obj_hamster_item_hamster({std::string(house_row.folder) + hamster_file, hamster_cache_name, idles, true},
                               actions()),
      room_(std::move(room)) {}

obj_hamster_item_prompt* obj_hamster_garage_hamster::hints() const { return room_->hints.get(); }

int obj_hamster_garage_hamster::get_anim_idx(double px, double py) const { return first_item_at(bbox_arr, px, py); }

void obj_hamster_garage_hamster::took_painted(int /*item*/) {
    room_->pieces.each([](obj_hamster_garage_environment& p) {
        if (p.is_furniture()) p.event_user(obj_hamster_room_piece::close_request_event);
    });
}

void obj_hamster_garage_hamster::action_over(int item) {
    room_->pieces.each([&](obj_hamster_garage_environment& p) { p.hamster_done_with(item); });
    if (item != broom_item) return;
    room_->pieces.each([](obj_hamster_garage_environment& p) { p.broom_sweeps(false); });
}

}  // namespace game
