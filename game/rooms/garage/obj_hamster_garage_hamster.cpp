#include "game/rooms/garage/obj_hamster_garage_hamster.h"

#include "game/rooms/common/item_rects.h"
#include "game/rooms/garage/obj_hamster_garage_environment.h"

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

obj_hamster_garage_hamster::obj_hamster_garage_hamster()
    : obj_hamster_item_hamster({std::string(house_row.folder) + hamster_file, hamster_cache_name, idles, true},
                               actions()) {}

int obj_hamster_garage_hamster::get_anim_idx(double px, double py) const { return first_item_at(bbox_arr, px, py); }

void obj_hamster_garage_hamster::took_painted(int /*item*/) {
    runtime().each<obj_hamster_garage_environment>([](obj_hamster_garage_environment& p) {
        if (p.index >= first_furniture && p.index <= last_furniture)
            p.event_user(obj_hamster_room_piece::close_request_event);
    });
}

void obj_hamster_garage_hamster::action_over(int item) {
    runtime().each<obj_hamster_garage_environment>([&](obj_hamster_garage_environment& p) {
        if (p.anim_idx != item || p.row().kind != Kind::loose) return;
        // The loose thing goes back to its place.
        p.visible = true;
        p.skeleton_animation_set("show", 0, false);
    });
    if (item != broom_item) return;
    runtime().each<obj_hamster_garage_environment>([](obj_hamster_garage_environment& p) {
        for (const DepthChange& c : broom_depths)
            if (p.index == c.piece) p.depth = p.row().depth;
    });
}

}  // namespace game
