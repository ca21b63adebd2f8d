#include "game/rooms/common/obj_hamster_item_prompt.h"

#include "game/rooms/common/idle_countdown.h"
#include "game/rooms/common/item_hints.h"
#include "game/shell/dump_fields.h"

namespace game {

void obj_hamster_item_prompt::reset() {
    remove_hint_hands(runtime());
    reset_countdown();
}

bool obj_hamster_item_prompt::hamster_idle() const {
    const eng::Instance* hamster = runtime().find(anim_obj);
    return hamster && hamster->skeleton_animation_get().find("idle") != std::string::npos;
}

void obj_hamster_item_prompt::on_step() {
    if (paused() || !hamster_idle()) return;
    if (!count_down_to_zero(prompt_counter)) return;
    reset_countdown();
    if (!paused()) show_hint();
}

void obj_hamster_item_prompt::show_hint() {
    const int item = pick_hint_item(item_status, runtime().random());
    if (item < 0 || static_cast<std::size_t>(item) >= item_cords.size()) return;
    const auto [x, y] = item_cords[static_cast<std::size_t>(item)];
    const auto [flip_x, flip_y] = mirrored(item);
    show_hint_hand(runtime(), x, y, flip_x, flip_y);
}

void obj_hamster_item_prompt::on_user_event(int n) {
    if (n == show_hint_event) show_hint();
}

std::optional<RoomPoint> obj_hamster_item_prompt::numbered_point(int n) const {
    if (n < 0 || static_cast<std::size_t>(n) >= item_cords.size()) return std::nullopt;
    const auto [px, py] = item_cords[static_cast<std::size_t>(n)];
    return RoomPoint{px, py};
}

void obj_hamster_item_prompt::dump_fields(DumpFields& f) const {
    Object::dump_fields(f);
    f.add("prompt_counter", prompt_counter);
    f.add_list("item_status", item_status);
}

}  // namespace game
